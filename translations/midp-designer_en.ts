<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BranchCoverage</name>
    <message>
        <source>画布和全屏画布的大小都不明</source>
        <translation>neither the canvas nor the full canvas size is known</translation>
    </message>
    <message>
        <source>图片“%1”超出画布 %2</source>
        <translation>picture “%1” leaves the canvas %2</translation>
    </message>
    <message>
        <source>图片“%1”超出全屏画布 %2</source>
        <translation>picture “%1” leaves the full canvas %2</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>JAR 64 KB / 堆 512 KB</source>
        <translation>JAR 64 KB / heap 512 KB</translation>
    </message>
    <message>
        <source>JAR 128 KB / 堆 1 MB</source>
        <translation>JAR 128 KB / heap 1 MB</translation>
    </message>
    <message>
        <source>JAR 256 KB / 堆 2 MB</source>
        <translation>JAR 256 KB / heap 2 MB</translation>
    </message>
    <message>
        <source>JAR 1 MB / 堆 4 MB</source>
        <translation>JAR 1 MB / heap 4 MB</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>BudgetDock</name>
    <message>
        <source>资源预算</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>手机类别</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>JAR 上限</source>
        <translation>JAR limit</translation>
    </message>
    <message>
        <source>堆上限</source>
        <translation>Heap limit</translation>
    </message>
    <message>
        <source>堆（32 位）</source>
        <translation>Heap (32-bit)</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>堆 16 位</source>
        <translation>Heap 16</translation>
    </message>
    <message>
        <source>堆 32 位</source>
        <translation>Heap 32</translation>
    </message>
    <message>
        <source>游戏的文件</source>
        <translation>Game file</translation>
    </message>
    <message>
        <source>图片数</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>预算</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>检查 (%1)</source>
        <translation>Checks (%1)</translation>
    </message>
    <message>
        <source>上次生成的 JAR：</source>
        <translation>JARs last built:</translation>
    </message>
    <message>
        <source>%1：实际 %2 / %3，估计 %4</source>
        <translation>%1: built %2 / %3, estimated %4</translation>
    </message>
    <message>
        <source>%1：实际 %2 / %3，估计 %4（超出）</source>
        <translation>%1: built %2 / %3, estimated %4 (over)</translation>
    </message>
    <message>
        <source>%1：实际 %2（上限未知），估计 %3</source>
        <translation>%1: built %2 (limit unknown), estimated %3</translation>
    </message>
    <message>
        <source>设计屏幕</source>
        <translation>Design screen</translation>
    </message>
    <message>
        <source>合计：JAR %1，堆 16 位 %2，堆 32 位 %3</source>
        <translation>Total: JAR %1, heap 16-bit %2, heap 32-bit %3</translation>
    </message>
    <message>
        <source>%1 %2（超出）</source>
        <translation>%1 %2 (over)</translation>
    </message>
    <message>
        <source>游戏合计：JAR %1（%2 个文件，每个只打包一次）
本屏幕：堆 16 位 %3，堆 32 位 %4
各屏幕的堆（32 位）：%5</source>
        <translation>Game total: JAR %1 (%2 files, each packed once)
This screen: heap 16-bit %3, heap 32-bit %4
Each screen&apos;s heap (32-bit): %5</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>（类名）</source>
        <translation>(class names)</translation>
    </message>
</context>
<context>
    <name>CanvasDock</name>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Snap to Grid</translation>
    </message>
    <message>
        <source>吸附到图片</source>
        <translation>Snap to Pictures</translation>
    </message>
    <message>
        <source>独立窗口</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>隐藏的图片：%1</source>
        <translation>Hidden: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>图片的新名字：</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 后面需要屏幕名</source>
        <translation>%1 needs a screen name</translation>
    </message>
    <message>
        <source>%1 后面需要机型名</source>
        <translation>%1 needs a handset name</translation>
    </message>
    <message>
        <source>%1 后面需要文件名</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>%1 后面需要文件夹名</source>
        <translation>%1 needs a folder name</translation>
    </message>
    <message>
        <source>%1 后面需要 polish 或 antenna</source>
        <translation>%1 needs polish or antenna</translation>
    </message>
    <message>
        <source>--dialect 只能是 polish 或 antenna</source>
        <translation>--dialect can only be polish or antenna</translation>
    </message>
    <message>
        <source>--lang 后面需要 en 或 zh</source>
        <translation>--lang needs en or zh</translation>
    </message>
    <message>
        <source>--sprite-tick 后面需要 1 到 10000 之间的毫秒数</source>
        <translation>--sprite-tick needs a number of milliseconds from 1 to 10000</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>只能给出一个布局文件</source>
        <translation>only one layout file can be given</translation>
    </message>
    <message>
        <source>--dialect 须与 --ported-java 同用</source>
        <translation>--dialect must be used with --ported-java</translation>
    </message>
    <message>
        <source>--list-handsets 只能与 --devices 同用</source>
        <translation>--list-handsets can only be used with --devices</translation>
    </message>
    <message>
        <source>--devices 须与 --list-handsets 同用，或与 --check、--ported-java 同用</source>
        <translation>--devices must be used with --list-handsets, --check or --ported-java</translation>
    </message>
    <message>
        <source>--check 须单独使用，或与 --jar、--jar-dir 同用</source>
        <translation>--check must be used alone, or with --jar or --jar-dir</translation>
    </message>
    <message>
        <source>--jar 不能与 --jar-dir 同用</source>
        <translation>--jar cannot be used with --jar-dir</translation>
    </message>
    <message>
        <source>--check 需要一个布局文件</source>
        <translation>--check needs a layout file</translation>
    </message>
    <message>
        <source>--export 需要一个布局文件</source>
        <translation>--export needs a layout file</translation>
    </message>
    <message>
        <source>--midlet-dir、--jar、--jar-dir 只能与 --target、--api 同用</source>
        <translation>--midlet-dir, --jar and --jar-dir can only be used with --target and --api</translation>
    </message>
    <message>
        <source>--jar-dir 为每个目标机型各写一个 JAR，不能与 --target 同用</source>
        <translation>--jar-dir writes a JAR for every target handset and cannot be used with --target</translation>
    </message>
    <message>
        <source>--api 须与 --jar 或 --jar-dir 同用</source>
        <translation>--api must be used with --jar or --jar-dir</translation>
    </message>
    <message>
        <source>--jar 的文件名须以 .jar 结尾</source>
        <translation>--jar&apos;s file name must end in .jar</translation>
    </message>
    <message>
        <source>--api 须与 --export 及 --jar 或 --jar-dir 同用</source>
        <translation>--api must be used with --export and --jar or --jar-dir</translation>
    </message>
    <message>
        <source>--export 至少需要 --txt、--java、--jpg、--txt-dir、--java-dir、--jpg-dir、--pictures、--sprites、--ported-java、--sheet、--midlet-dir、--jar、--jar-dir 中的一项</source>
        <translation>--export needs at least one of --txt, --java, --jpg, --txt-dir, --java-dir, --jpg-dir, --pictures, --sprites, --ported-java, --sheet, --midlet-dir, --jar, --jar-dir</translation>
    </message>
    <message>
        <source>--txt、--java、--jpg 不能与 --txt-dir、--java-dir、--jpg-dir 同用</source>
        <translation>--txt, --java and --jpg cannot be used with --txt-dir, --java-dir or --jpg-dir</translation>
    </message>
    <message>
        <source>--ported-java 不能与 --txt-dir、--java-dir、--jpg-dir、--targets-dir 同用</source>
        <translation>--ported-java cannot be used with --txt-dir, --java-dir, --jpg-dir or --targets-dir</translation>
    </message>
    <message>
        <source>--screen 不能与 --txt-dir、--java-dir、--jpg-dir 同用</source>
        <translation>--screen cannot be used with --txt-dir, --java-dir or --jpg-dir</translation>
    </message>
    <message>
        <source>--sprite-tick 须与 --sprites 同用</source>
        <translation>--sprite-tick must be used with --sprites</translation>
    </message>
    <message>
        <source>--target 只能与 --screen、--txt、--java、--jpg 同用</source>
        <translation>--target can only be used with --screen, --txt, --java and --jpg</translation>
    </message>
    <message>
        <source>--targets-dir 不能与 --txt-dir、--java-dir、--jpg-dir 同用</source>
        <translation>--targets-dir cannot be used with --txt-dir, --java-dir or --jpg-dir</translation>
    </message>
    <message>
        <source>--screen、--target、--txt、--java、--jpg、--txt-dir、--java-dir、--jpg-dir、--pictures、--sprites、--sprite-tick、--ported-java、--sheet、--midlet-dir、--jar 和 --jar-dir 须与 --export 同用</source>
        <translation>--screen, --target, --txt, --java, --jpg, --txt-dir, --java-dir, --jpg-dir, --pictures, --sprites, --sprite-tick, --ported-java, --sheet, --midlet-dir, --jar and --jar-dir must be used with --export</translation>
    </message>
    <message>
        <source>用法：midp-designer [布局文件]
      midp-designer --export 布局文件 输出选项…
      midp-designer --check 布局文件
      midp-designer --list-handsets [--devices 文件夹]
运行“midp-designer --help”查看全部选项。
</source>
        <translation>Usage: midp-designer [LAYOUT]
       midp-designer --export LAYOUT OUTPUT OPTIONS…
       midp-designer --check LAYOUT
       midp-designer --list-handsets [--devices FOLDER]
Run &quot;midp-designer --help&quot; for every option.
</translation>
    </message>
    <message>
        <source>用法：midp-designer [布局文件]
      midp-designer --export 布局文件 [--screen 屏幕名] [--txt 文件]
                    [--java 文件] [--jpg 文件] [--pictures 文件夹]
                    [--sprites 文件夹 [--sprite-tick 毫秒]]
                    [--ported-java 文件 [--dialect polish|antenna]
                     [--devices 文件夹]]
                    [--sheet 文件]
      midp-designer --export 布局文件 [--java-dir 文件夹] [--txt-dir 文件夹]
                    [--jpg-dir 文件夹] [--pictures 文件夹]
                    [--sprites 文件夹 [--sprite-tick 毫秒]]
      midp-designer --export 布局文件 [--target 机型名] [--midlet-dir 文件夹]
                    [--jar 文件.jar | --jar-dir 文件夹] [--api 文件夹|JAR]
      midp-designer --check 布局文件 [--devices 文件夹]
                    [--jar 文件.jar | --jar-dir 文件夹]
      midp-designer --list-handsets [--devices 文件夹]
每种用法都可加上 --lang en|zh。

设计 MIDP 手机游戏的屏幕布局。给出布局文件（.midplayout）时，窗口打开它。

  --export 布局文件     不开窗口、无需显示器，写出布局的输出
                        （至少指定下列一项）：
    --screen 屏幕名     写出这个屏幕的输出（默认为第一个屏幕）
    --target 机型名     按布局中这个目标机型的屏幕和图片位置写出
                        --txt、--java、--jpg
    --targets-dir 文件夹  为每个目标机型写出每个屏幕的输出，各在
                        文件夹/&lt;机型名，“/”和空白换成“_”&gt;/ 中
    --txt 文件          坐标文本（GBK，CR LF）
    --java 文件         屏幕的 Java 源代码（GBK，CR LF）
    --jpg 文件          手机屏幕的效果图（JPEG）；动画 GIF 取其第一帧
    --ported-java 文件  屏幕的一份 Java 源代码，适用于所有目标机型：各机型的
                        坐标放在预处理分支中，设计屏幕的坐标在 #else 分支
                        （GBK，CR LF）
    --dialect 方言      --ported-java 的预处理器：polish（默认）或 antenna
    --devices 文件夹    按这个 J2ME Polish 设备库中手机的尺寸排列 polish 的分支，
                        使每个已知机型先遇到自己的分支（与 --check 用同一个）
    --sheet 文件        每个目标机型的屏幕并排画成一张 PNG 总览图，每个屏幕
                        一行（给出 --screen 时只画这个屏幕），超出屏幕的
                        图片以红框标出并列出其名字
    --java-dir 文件夹   每个屏幕的 Java 源代码，放在其包名的子文件夹中
                        （&lt;包&gt;/&lt;类&gt;.java）
    --txt-dir 文件夹    每个屏幕的坐标文本（&lt;屏幕名&gt;.txt）
    --jpg-dir 文件夹    每个屏幕的效果图（&lt;屏幕名&gt;.jpg）
                        （这三项可给同一个文件夹，不能与 --screen、--txt、
                        --java、--jpg 同用）
    --pictures 文件夹   每张已命名的图片存为最小的无损 PNG，
                        以代码加载的资源命名（&lt;stem&gt;.png）；与上面的
                        文件夹选项同用时为所有屏幕的图片，每个文件一份
    --sprites 文件夹    为每个动画 GIF 写出精灵条（&lt;stem&gt;_strip.png）
                        及其 Java 代码（&lt;stem&gt;_strip.txt，GBK）
    --sprite-tick 毫秒  精灵条帧序列的计时单位（默认 100 毫秒，与窗口中相同）
    --midlet-dir 文件夹 MIDlet 套件的源代码：每个屏幕的 Java 代码，以及它们需要的
                        MIDlet 类、Common.Data（键码）和 Common.Tools；
                        文件夹中已有的文件不会被覆盖
    --jar 文件.jar      编译（ecj）、预验证（ProGuard）并打包成可以在手机上
                        运行的 MIDlet 套件，JAD 写在旁边（文件.jad）；
                        给出 --target 时取这个机型的位置、图片和键码
    --jar-dir 文件夹    为每个目标机型各写一个 JAR 和 JAD（&lt;机型名，“/”和空白
                        换成“_”&gt;.jar）
    --api 文件夹|JAR    用自己的 MIDP 2.0 / CLDC 1.1 类库编译（默认用程序自带的
                        只供编译的接口类）
  --check 布局文件      列出无法编译或无法加载的问题，以及资源预算的合计
                        （有多个屏幕时检查每个屏幕，每行先写屏幕名；
                        没有问题时退出状态为 0，有问题或超出预算时为 1，
                        布局文件有误时为 2）
    --devices 文件夹    再按 J2ME Polish 设备库中的每部手机检查预处理源码：
                        每个分支有几部手机采用、其中哪些放不下全部图片，
                        最后一行 fits&lt;TAB&gt;放得下的手机数&lt;TAB&gt;手机总数
    --jar 文件.jar      再写出生成的这个 JAR 的实际大小，与估计并列，
                        对照预算的 JAR 上限
    --jar-dir 文件夹    同上，每个目标机型一个 JAR（&lt;机型名&gt;.jar），
                        对照机型的 JAR 上限，每行先写机型名；
                        JAR 超出上限或不存在时退出状态为 1
  --list-handsets       列出已知的手机，每行一部：标识、屏幕、画布、全屏画布、
                        JAR 字节数、堆字节数，以制表符分隔，未知为 -；
                        每个别名另占一行
    --devices 文件夹    改为列出这个 J2ME Polish 设备库（devices.xml、
                        groups.xml，可有 vendors.xml）中的手机；设备库
                        无法读取时退出状态为 1
  --lang en|zh          本次运行中窗口和这些说明所用的语言：英文或中文；不给出时
                        窗口用“视图 → 语言”中选定的语言，命令行用中文；
                        两种语言的输出完全相同
  --help                显示本说明
  --version             显示版本

退出状态：成功时为 0；布局文件、图片或输出失败时为 1（在标准错误输出上写一行
说明，不写出任何文件）；用法错误时为 2。
</source>
        <translation>Usage: midp-designer [LAYOUT]
       midp-designer --export LAYOUT [--screen NAME] [--txt FILE]
                     [--java FILE] [--jpg FILE] [--pictures FOLDER]
                     [--sprites FOLDER [--sprite-tick MS]]
                     [--ported-java FILE [--dialect polish|antenna]
                      [--devices FOLDER]]
                     [--sheet FILE]
       midp-designer --export LAYOUT [--java-dir FOLDER] [--txt-dir FOLDER]
                     [--jpg-dir FOLDER] [--pictures FOLDER]
                     [--sprites FOLDER [--sprite-tick MS]]
       midp-designer --export LAYOUT [--target HANDSET] [--midlet-dir FOLDER]
                     [--jar FILE.jar | --jar-dir FOLDER] [--api FOLDER|JAR]
       midp-designer --check LAYOUT [--devices FOLDER]
                     [--jar FILE.jar | --jar-dir FOLDER]
       midp-designer --list-handsets [--devices FOLDER]
Every form also takes --lang en|zh.

Designs the screen layouts of MIDP phone games. Given a layout file
(.midplayout), the window opens it.

  --export LAYOUT       writes the layout&apos;s outputs without a window or a
                        display (at least one of these):
    --screen NAME       this screen&apos;s outputs (default: the first screen)
    --target HANDSET    --txt, --java and --jpg with this target handset&apos;s
                        screen and picture places from the layout
    --targets-dir FOLDER  every screen&apos;s outputs for every target handset, each
                        in FOLDER/&lt;handset, &quot;/&quot; and blanks made &quot;_&quot;&gt;/
    --txt FILE          the coordinate text (GBK, CR LF)
    --java FILE         the screen&apos;s Java source (GBK, CR LF)
    --jpg FILE          the picture of the phone screen (JPEG); an animated GIF
                        shows its first frame
    --ported-java FILE  one Java source of the screen for every target handset:
                        each handset&apos;s coordinates in preprocessor branches, the
                        design screen&apos;s in the #else branch (GBK, CR LF)
    --dialect DIALECT   the preprocessor of --ported-java: polish (default) or
                        antenna
    --devices FOLDER    orders polish&apos;s branches by the sizes of the phones of
                        this J2ME Polish device database, so that every known
                        phone meets its own branch first (the same as for
                        --check)
    --sheet FILE        every target handset&apos;s screens side by side in one PNG
                        overview, a row per screen (only that screen with
                        --screen); pictures past the screen are framed in red
                        and their names listed
    --java-dir FOLDER   every screen&apos;s Java source, in its package&apos;s folder
                        (&lt;package&gt;/&lt;class&gt;.java)
    --txt-dir FOLDER    every screen&apos;s coordinate text (&lt;screen&gt;.txt)
    --jpg-dir FOLDER    every screen&apos;s picture (&lt;screen&gt;.jpg) (these three may
                        name the same folder; not with --screen, --txt, --java,
                        --jpg)
    --pictures FOLDER   every named picture as the smallest lossless PNG, named
                        as the code loads it (&lt;stem&gt;.png); with the folder
                        options above, the pictures of every screen, one file
                        each
    --sprites FOLDER    a sprite strip for every animated GIF (&lt;stem&gt;_strip.png)
                        with its Java code (&lt;stem&gt;_strip.txt, GBK)
    --sprite-tick MS    the tick the strips&apos; frame sequences count in (default
                        100 ms, as in the window)
    --midlet-dir FOLDER the MIDlet suite&apos;s sources: every screen&apos;s Java code
                        with the MIDlet class, Common.Data (key codes) and
                        Common.Tools that they need; files already in the folder
                        are kept
    --jar FILE.jar      compiled (ecj), preverified (ProGuard) and packed as a
                        MIDlet suite that runs on the phone, its JAD beside it
                        (FILE.jad); with --target, that handset&apos;s places,
                        pictures and key codes
    --jar-dir FOLDER    a JAR and JAD for every target handset (&lt;handset, &quot;/&quot;
                        and blanks made &quot;_&quot;&gt;.jar)
    --api FOLDER|JAR    compiles against your own MIDP 2.0 / CLDC 1.1 classes
                        (default: the program&apos;s compile-only interfaces)
  --check LAYOUT        lists what cannot compile or load, and the resource
                        budget&apos;s totals (every screen of several, each line
                        starting with the screen&apos;s name; exit status 0 when
                        nothing is found, 1 for a problem or an exceeded budget,
                        2 for a bad layout)
    --devices FOLDER    also checks the preprocessed source against every phone
                        of a J2ME Polish device database: how many phones take
                        each branch and which of them cannot hold every picture;
                        last line fits&lt;TAB&gt;phones that fit&lt;TAB&gt;phones in all
    --jar FILE.jar      also the real size of this built JAR beside the
                        estimate, against the budget&apos;s JAR limit
    --jar-dir FOLDER    the same, a JAR per target handset (&lt;handset&gt;.jar),
                        against the handset&apos;s JAR limit, each line starting with
                        the handset&apos;s name; exit status 1 when a JAR is over its
                        limit or missing
  --list-handsets       lists the known phones, one a line: identifier, screen,
                        canvas, full-screen canvas, JAR bytes, heap bytes,
                        separated by tabs, - when unknown; every alias on a line
                        of its own
    --devices FOLDER    lists the phones of this J2ME Polish device database
                        (devices.xml, groups.xml, perhaps vendors.xml) instead;
                        exit status 1 when it cannot be read
  --lang en|zh          the language of the window and of these messages, for
                        this run only; without it the window speaks the language
                        chosen in its View → Language menu, and the command line
                        Chinese; the outputs are the same in both languages
  --help                shows this text
  --version             shows the version

Exit status: 0 on success; 1 when the layout, a picture or an output fails
(one line on standard error, no file written); 2 for a usage error.
</translation>
    </message>
</context>
<context>
    <name>CommandRuns</name>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>无法打开设备库“%1”：%2</source>
        <translation>cannot open the device database &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>内存不足，未能完成检查。</source>
        <translation>Out of memory; the check was not finished.</translation>
    </message>
    <message>
        <source>内存不足，MIDlet 套件未完成。</source>
        <translation>Out of memory; the MIDlet suite was not finished.</translation>
    </message>
    <message>
        <source>内存不足，导出未完成。</source>
        <translation>Out of memory; the export was not finished.</translation>
    </message>
</context>
<context>
    <name>DatabaseProgress</name>
    <message>
        <source>正在读取机型库…</source>
        <translation>Reading the device database…</translation>
    </message>
</context>
<context>
    <name>DeviceDatabase</name>
    <message>
        <source>文件夹不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>…（共 %1 项）…</source>
        <translation>… (%1 in all) …</translation>
    </message>
    <message>
        <source>设备“%1”的 %2 无法读取：“%3”，按未知处理</source>
        <translation>Device “%1”: %2 cannot be read: “%3”, taken as unknown</translation>
    </message>
    <message>
        <source>设备“%1”没有已知的屏幕或画布尺寸，不能作为目标手机</source>
        <translation>Device “%1” has no known screen or canvas size and cannot be a target</translation>
    </message>
    <message>
        <source>设备的上级形成循环：%1，在循环处停止继承</source>
        <translation>The devices&apos; parents form a loop: %1; inheritance stops there</translation>
    </message>
    <message>
        <source>分组的上级形成循环：%1，在循环处停止继承</source>
        <translation>The groups&apos; parents form a loop: %1; inheritance stops there</translation>
    </message>
    <message>
        <source>“%1”的上级“%2”没有定义，已忽略</source>
        <translation>Parent “%2” of “%1” is not defined and was ignored</translation>
    </message>
    <message>
        <source>设备“%1”的分组“%2”没有定义，已忽略</source>
        <translation>Group “%2” of device “%1” is not defined and was ignored</translation>
    </message>
    <message>
        <source>厂商“%1”的分组“%2”没有定义，已忽略</source>
        <translation>Group “%2” of vendor “%1” is not defined and was ignored</translation>
    </message>
    <message>
        <source>设备“%1”的上级“%2”定义在它之后，J2ME Polish 会拒绝这个机型库</source>
        <translation>Parent “%2” of device “%1” is defined after it; J2ME Polish would refuse this database</translation>
    </message>
    <message>
        <source>标识“%1”重复，已归前面的设备“%2”，这一处已略去</source>
        <translation>Identifier “%1” is repeated; it belongs to the earlier device “%2” and this one was left out</translation>
    </message>
    <message>
        <source>%1 声明了外部实体“%2”，它不会被读取：引用它的地方缺少这段文字</source>
        <translation>%1 declares the external entity “%2”, which is never read: where it is used, its text is missing</translation>
    </message>
</context>
<context>
    <name>DeviceEntries</name>
    <message>
        <source>文件在此处意外结束，缺少结尾的标记</source>
        <translation>the file ends here unexpectedly, a closing tag is missing</translation>
    </message>
    <message>
        <source>不是格式正确的 XML</source>
        <translation>not well-formed XML</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>缺少 %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 第 %2 行第 %3 列：%4</source>
        <translation>%1 line %2 column %3: %4</translation>
    </message>
</context>
<context>
    <name>GameChecks</name>
    <message>
        <source>包名中的一段超过 255 字节，不能用作文件夹名，导出时会被拒绝</source>
        <translation>a part of the package name is over 255 bytes and cannot be a folder name; the export would refuse it</translation>
    </message>
    <message>
        <source>类名太长：%1 字节的类名加上 .java 超过文件名的 255 字节，导出时会被拒绝</source>
        <translation>class name too long: %1 bytes with .java are over the 255 bytes of a file name; the export would refuse it</translation>
    </message>
    <message>
        <source>与屏幕“%1”是同一个 Java 类 %2</source>
        <translation>the same Java class %2 as screen “%1”</translation>
    </message>
    <message>
        <source>包名 %1 是屏幕“%2”的类</source>
        <translation>package %1 is the class of screen “%2”</translation>
    </message>
    <message>
        <source>MIDlet 类 %1 是屏幕“%2”的类</source>
        <translation>MIDlet class %1 is the class of screen “%2”</translation>
    </message>
    <message>
        <source>加载的资源“%1”与屏幕“%2”的第 %3 张图片相同，但图片文件不同</source>
        <translation>loads resource “%1” as picture %3 of screen “%2” does, from another picture file</translation>
    </message>
    <message>
        <source>polish、antenna</source>
        <translation>polish, antenna</translation>
    </message>
    <message>
        <source>屏幕“%1”：%2</source>
        <translation>screen “%1”: %2</translation>
    </message>
    <message>
        <source>坐标 %1 超出 -32768..32767（输出的 short 范围），导出时会被拒绝</source>
        <translation>coordinate %1 is outside -32768..32767 (the output&apos;s short); the export would refuse it</translation>
    </message>
    <message>
        <source>在预处理源码（polish）中，它的尺寸先满足机型“%1”的分支，得到的坐标是 %2，不是它自己的 %3</source>
        <translation>in the preprocessor source (polish) its size meets the branch of target “%1” first, so it gets %2, not its own %3</translation>
    </message>
    <message>
        <source>在预处理源码（%1）中与机型“%2”共用一个分支，得到的坐标是 %3，不是它自己的 %4</source>
        <translation>in the preprocessor source (%1) it shares a branch with target “%2”, so it gets %3, not its own %4</translation>
    </message>
    <message>
        <source>%1 / %2 字节，超出</source>
        <translation>%1 / %2 bytes, over</translation>
    </message>
    <message>
        <source>堆 %1 / %2 字节（32 位），超出</source>
        <translation>heap %1 / %2 bytes (32-bit), over</translation>
    </message>
</context>
<context>
    <name>GameProject</name>
    <message>
        <source>已经有叫“%1”的屏幕</source>
        <translation>There is already a screen named “%1”</translation>
    </message>
    <message>
        <source>项目已有 %1 个屏幕，项目文件最多容纳 %2 个，不能再添加</source>
        <translation>The project has %1 screens; a project file holds at most %2, so no more can be added</translation>
    </message>
    <message>
        <source>添加屏幕</source>
        <translation>Add screen</translation>
    </message>
    <message>
        <source>复制后项目的屏幕共有 %1 张图片，超过项目文件 %2 张的上限，不能复制</source>
        <translation>After the copy the project&apos;s screens would have %1 pictures, more than the project file&apos;s limit of %2; not copied</translation>
    </message>
    <message>
        <source>复制屏幕</source>
        <translation>Duplicate screen</translation>
    </message>
    <message>
        <source>重命名屏幕</source>
        <translation>Rename screen</translation>
    </message>
    <message>
        <source>屏幕“%1”和“%2”是同一个 Java 类 %3，请先修改其中一个的类名。</source>
        <translation>Screens “%1” and “%2” are the same Java class %3; change the class name of one of them first.</translation>
    </message>
    <message>
        <source>屏幕“%1”已经是 Java 类 %2</source>
        <translation>Screen “%1” is already Java class %2</translation>
    </message>
    <message>
        <source>修改屏幕的类名</source>
        <translation>Change screen class</translation>
    </message>
    <message>
        <source>目标机型有 %1 个，项目文件最多容纳 %2 个</source>
        <translation>There are %1 target handsets; a project file holds at most %2</translation>
    </message>
    <message>
        <source>机型名不能为空</source>
        <translation>The handset name cannot be empty</translation>
    </message>
    <message>
        <source>机型名“%1”含有控制字符或不可见字符 %2</source>
        <translation>The handset name “%1” contains a control or invisible character %2</translation>
    </message>
    <message>
        <source>机型“%1”已经是目标机型</source>
        <translation>Handset “%1” is already a target</translation>
    </message>
    <message>
        <source>机型“%1”没有屏幕尺寸</source>
        <translation>Handset “%1” has no screen size</translation>
    </message>
    <message>
        <source>机型“%1”的屏幕 %2×%3 超过了 %4×%4，项目文件容纳不下</source>
        <translation>The screen of handset “%1”, %2×%3, is larger than %4×%4; the project file cannot hold it</translation>
    </message>
    <message>
        <source>机型“%1”的 JAR 或堆上限 %2 字节大得不可能，项目文件容纳不下</source>
        <translation>The JAR or heap limit of handset “%1”, %2 bytes, is impossibly large; the project file cannot hold it</translation>
    </message>
    <message>
        <source>修改 MIDlet 信息</source>
        <translation>Change MIDlet info</translation>
    </message>
    <message>
        <source>移动屏幕</source>
        <translation>Move screen</translation>
    </message>
    <message>
        <source>删除屏幕</source>
        <translation>Delete screen</translation>
    </message>
    <message>
        <source>布局未保存：有两个屏幕都叫“%1”，请先重命名其中一个。</source>
        <translation>Layout not saved: two screens are named “%1”; rename one of them first.</translation>
    </message>
    <message>
        <source>布局未保存：%1。原来的文件没有改动。</source>
        <translation>Layout not saved: %1. The original file is unchanged.</translation>
    </message>
    <message>
        <source>布局未保存：%1</source>
        <translation>Layout not saved: %1</translation>
    </message>
    <message>
        <source>屏幕名不能为空</source>
        <translation>The screen name cannot be empty</translation>
    </message>
    <message>
        <source>屏幕名含有控制字符或不可见字符 %1，不能用作文件名</source>
        <translation>The screen name contains a control or invisible character %1 and cannot be a file name</translation>
    </message>
    <message>
        <source>屏幕名“%1”不能用作文件名</source>
        <translation>The screen name “%1” cannot be a file name</translation>
    </message>
    <message>
        <source>屏幕名太长，不能用作文件名</source>
        <translation>The screen name is too long to be a file name</translation>
    </message>
</context>
<context>
    <name>HandsetValues</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 为空，尺寸只来自宽高变量</source>
        <translation>%1 empty, sizes from the width and height variables only</translation>
    </message>
</context>
<context>
    <name>JarExports</name>
    <message>
        <source>无法读取图片文件</source>
        <translation>Cannot read the picture file</translation>
    </message>
    <message>
        <source>不可识别的图片</source>
        <translation>Unrecognized picture</translation>
    </message>
    <message>
        <source>无法编码为 PNG</source>
        <translation>Cannot encode as PNG</translation>
    </message>
    <message>
        <source>代码中有 GBK 无法保存的字符</source>
        <translation>The code has characters that GBK cannot save</translation>
    </message>
</context>
<context>
    <name>JavaClassNames</name>
    <message>
        <source>不是有效的 UTF-8 文本</source>
        <translation>not valid UTF-8 text</translation>
    </message>
    <message>
        <source>名称为空</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>不能以“.”开头</source>
        <translation>cannot start with “.”</translation>
    </message>
    <message>
        <source>不能以“.”结尾</source>
        <translation>cannot end with “.”</translation>
    </message>
    <message>
        <source>不能含连续的“.”</source>
        <translation>cannot hold “..”</translation>
    </message>
    <message>
        <source>第 %1 段“%2”，%3</source>
        <translation>part %1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1 包及其子包归平台所有，不能放游戏的类</source>
        <translation>the %1 package and its subpackages belong to the platform and cannot hold the game&apos;s classes</translation>
    </message>
    <message>
        <source>%1 已是类名，不能再作包名</source>
        <translation>%1 is a class name already and cannot be a package name</translation>
    </message>
    <message>
        <source>与源文件用到的类 %1 同名</source>
        <translation>has the name of class %1, which the sources use</translation>
    </message>
    <message>
        <source>缺少包名：无名包中的类不能被导入</source>
        <translation>no package: a class of the unnamed package cannot be imported</translation>
    </message>
    <message>
        <source>包名：%1</source>
        <translation>Package: %1</translation>
    </message>
    <message>
        <source>类名：%1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>MIDlet 类名：%1</source>
        <translation>MIDlet class: %1</translation>
    </message>
    <message>
        <source>类名与 MIDlet 类名同为 %1：导入的类会与声明的类冲突</source>
        <translation>the class and the MIDlet class are both %1: the imported class would clash with the declared one</translation>
    </message>
    <message>
        <source>包名：%1 已是 MIDlet 类名，不能再作包名</source>
        <translation>Package: %1 is the MIDlet class already and cannot be a package name</translation>
    </message>
    <message>
        <source>MIDlet 类名：%1 已是类名，不能再作包名</source>
        <translation>MIDlet class: %1 is a class name already and cannot be a package name</translation>
    </message>
</context>
<context>
    <name>JavaNames</name>
    <message>
        <source>不是有效的 UTF-8 文本</source>
        <translation>not valid UTF-8 text</translation>
    </message>
    <message>
        <source>名称为空</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>不能含空白字符</source>
        <translation>cannot hold blanks</translation>
    </message>
    <message>
        <source>不能以数字开头</source>
        <translation>cannot start with a digit</translation>
    </message>
    <message>
        <source>不能以字符“%1”开头</source>
        <translation>cannot start with “%1”</translation>
    </message>
    <message>
        <source>不能含字符“%1”</source>
        <translation>cannot hold “%1”</translation>
    </message>
    <message>
        <source>%1 是 Java 关键字</source>
        <translation>%1 is a Java keyword</translation>
    </message>
    <message>
        <source>%1 是 Java 字面量</source>
        <translation>%1 is a Java literal</translation>
    </message>
</context>
<context>
    <name>JavaTools</name>
    <message>
        <source>找不到 Java 编译器 ecj，请安装 Debian 软件包 %1（sudo apt-get install %1）。</source>
        <translation>The Java compiler ecj was not found; install the Debian package %1 (sudo apt-get install %1).</translation>
    </message>
    <message>
        <source>找不到预验证工具 ProGuard，请安装 Debian 软件包 %1（sudo apt-get install %1）。</source>
        <translation>The preverifier ProGuard was not found; install the Debian package %1 (sudo apt-get install %1).</translation>
    </message>
    <message>
        <source>无法启动 %1：%2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>%1 在 %2 秒内没有结束。</source>
        <translation>%1 did not finish within %2 seconds.</translation>
    </message>
    <message>
        <source>%1 异常结束。</source>
        <translation>%1 ended abnormally.</translation>
    </message>
</context>
<context>
    <name>KeyCodes</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>按键 %1 的键值都是 %2：keyPressed 的 switch 里不能有两个相同的 case，javac 会拒绝</source>
        <translation>keys %1 all have code %2: keyPressed&apos;s switch cannot have two equal cases, javac would refuse it</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LayersDock</name>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>按比例</source>
        <translation>Scaled</translation>
    </message>
    <message>
        <source>已隐藏：不在窗口中绘制，仍在输出中。单击显示。</source>
        <translation>Hidden: not drawn in the window, still in the output. Click to show.</translation>
    </message>
    <message>
        <source>单击隐藏</source>
        <translation>Click to hide</translation>
    </message>
    <message>
        <source>已锁定：鼠标穿过它，拖动、对齐和分布不移动它。单击解锁。</source>
        <translation>Locked: the pointer passes through it; dragging, aligning and distributing leave it in place. Click to unlock.</translation>
    </message>
    <message>
        <source>单击锁定</source>
        <translation>Click to lock</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>File</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>机型专属：%1</source>
        <translation>Own on: %1</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>机型专属</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>已隐藏</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>已锁定</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>未锁定</source>
        <translation>Unlocked</translation>
    </message>
</context>
<context>
    <name>LayoutChecks</name>
    <message>
        <source>图片文件缺失或无法识别</source>
        <translation>the picture file is missing or not recognised</translation>
    </message>
    <message>
        <source>图片文件不是 PNG，MIDP 手机只保证能加载 PNG</source>
        <translation>the picture file is not a PNG; MIDP phones only promise to load PNG</translation>
    </message>
    <message>
        <source>UI 名称“%1”与 GUICanvas 自带的字段 mainMid 重名</source>
        <translation>UI name “%1” is GUICanvas&apos;s own field mainMid</translation>
    </message>
    <message>
        <source>UI 名称“%1”与 paint 方法的参数 g 重名，绘制时会用错对象</source>
        <translation>UI name “%1” is paint&apos;s parameter g; the drawing would use the wrong object</translation>
    </message>
    <message>
        <source>UI 名称“%1”会遮住代码用到的类 Tools</source>
        <translation>UI name “%1” hides the class Tools that the code uses</translation>
    </message>
    <message>
        <source>UI 名称“%1”会遮住代码用到的类 Data</source>
        <translation>UI name “%1” hides the class Data that the code uses</translation>
    </message>
    <message>
        <source>UI 名称“%1”会遮住代码用到的类 Thread</source>
        <translation>UI name “%1” hides the class Thread that the code uses</translation>
    </message>
    <message>
        <source>UI 名称“%1”不是合法的 Java 标识符：%2</source>
        <translation>UI name “%1” is not a Java identifier: %2</translation>
    </message>
    <message>
        <source>UI 名称“%1”与第 %2 张图片重名，生成的字段会重复</source>
        <translation>UI name “%1” is picture %2&apos;s too; the generated fields would repeat</translation>
    </message>
    <message>
        <source>UI 名称“%1”与第 %2 张图片“%3”的坐标字段 %4 重名</source>
        <translation>UI name “%1” is the coordinate field %4 of picture %2 “%3”</translation>
    </message>
    <message>
        <source>UI 名称“%1”的坐标字段 %2 与第 %3 张图片的 UI 名称重名</source>
        <translation>the coordinate field %2 of UI name “%1” is the UI name of picture %3</translation>
    </message>
    <message>
        <source>加载的资源“%1”与第 %2 张图片相同，但图片文件不同</source>
        <translation>loads resource “%1” as picture %2 does, from another picture file</translation>
    </message>
    <message>
        <source>PNG 文件已损坏，无法解码</source>
        <translation>the PNG file is damaged and cannot be decoded</translation>
    </message>
    <message>
        <source>图片完全在手机屏幕之外</source>
        <translation>the picture is wholly off the phone&apos;s screen</translation>
    </message>
    <message>
        <source>图片有一部分在手机屏幕之外</source>
        <translation>the picture is partly off the phone&apos;s screen</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <source>无法读取：%1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>重命名 %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>移动 %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>机型位置 %1</source>
        <translation>Handset position %1</translation>
    </message>
    <message>
        <source>布局未保存：图片“%1”的坐标 %2 超出 -32768..32767（输出的 short 范围），请先移动它。</source>
        <translation>Layout not saved: the coordinate %2 of picture “%1” is outside -32768..32767 (the range of the output&apos;s short); move it first.</translation>
    </message>
    <message>
        <source>移动 %1 张图片</source>
        <translation>Move %1 pictures</translation>
    </message>
    <message>
        <source>隐藏 %1</source>
        <translation>Hide %1</translation>
    </message>
    <message>
        <source>隐藏 %1 张图片</source>
        <translation>Hide %1 pictures</translation>
    </message>
    <message>
        <source>显示 %1</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>显示 %1 张图片</source>
        <translation>Show %1 pictures</translation>
    </message>
    <message>
        <source>锁定 %1</source>
        <translation>Lock %1</translation>
    </message>
    <message>
        <source>锁定 %1 张图片</source>
        <translation>Lock %1 pictures</translation>
    </message>
    <message>
        <source>解锁 %1</source>
        <translation>Unlock %1</translation>
    </message>
    <message>
        <source>解锁 %1 张图片</source>
        <translation>Unlock %1 pictures</translation>
    </message>
    <message>
        <source>未移动：图片“%1”的坐标将成为 %2，超出 -32768..32767（输出的 short 范围）。</source>
        <translation>Not moved: the coordinate of picture “%1” would be %2, outside -32768..32767 (the range of the output&apos;s short).</translation>
    </message>
    <message>
        <source>对齐 %1</source>
        <translation>Align %1</translation>
    </message>
    <message>
        <source>对齐 %1 张图片</source>
        <translation>Align %1 pictures</translation>
    </message>
    <message>
        <source>水平分布 %1</source>
        <translation>Distribute %1 horizontally</translation>
    </message>
    <message>
        <source>水平分布 %1 张图片</source>
        <translation>Distribute %1 pictures horizontally</translation>
    </message>
    <message>
        <source>垂直分布 %1</source>
        <translation>Distribute %1 vertically</translation>
    </message>
    <message>
        <source>垂直分布 %1 张图片</source>
        <translation>Distribute %1 pictures vertically</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>删除 %1 张图片</source>
        <translation>Delete %1 pictures</translation>
    </message>
    <message>
        <source>网格 %1</source>
        <translation>Grid %1</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>打开布局…</source>
        <translation>Open Layout…</translation>
    </message>
    <message>
        <source>MIDP 屏幕布局 (*.midplayout)|*.midplayout</source>
        <translation>MIDP screen layouts (*.midplayout)|*.midplayout</translation>
    </message>
    <message>
        <source>所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp</source>
        <translation>All pictures|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建布局</source>
        <translation>New Layout</translation>
    </message>
    <message>
        <source>保存布局</source>
        <translation>Save Layout</translation>
    </message>
    <message>
        <source>布局另存为…</source>
        <translation>Save Layout As…</translation>
    </message>
    <message>
        <source>导入图片…</source>
        <translation>Import Pictures…</translation>
    </message>
    <message>
        <source>最近打开的布局</source>
        <translation>Recent Layouts</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移一层</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>下移一层</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Align Horizontal Centres</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Align Vertical Centres</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribute Horizontally</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribute Vertically</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>精确放置</source>
        <translation>Precise Placement</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>手机屏幕</source>
        <translation>Phone Screen</translation>
    </message>
    <message>
        <source>下一个屏幕</source>
        <translation>Next Screen</translation>
    </message>
    <message>
        <source>上一个屏幕</source>
        <translation>Previous Screen</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>导出精灵条…</source>
        <translation>Export Sprite Strips…</translation>
    </message>
    <message>
        <source>导出优化图片…</source>
        <translation>Export Optimised Pictures…</translation>
    </message>
    <message>
        <source>导入机型库…</source>
        <translation>Import Device Database…</translation>
    </message>
    <message>
        <source>导出多机型源代码…</source>
        <translation>Export Ported Source…</translation>
    </message>
    <message>
        <source>生成 MIDlet…</source>
        <translation>Build MIDlet…</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>详细信息…</source>
        <translation>Details…</translation>
    </message>
</context>
<context>
    <name>MidletDialog</name>
    <message>
        <source>设计屏幕</source>
        <translation>Design screen</translation>
    </message>
    <message>
        <source>机型 %1</source>
        <translation>Handset %1</translation>
    </message>
    <message>
        <source>每个目标机型各一个 JAR</source>
        <translation>One JAR per target handset</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>名称（MIDlet-Name）</source>
        <translation>Name (MIDlet-Name)</translation>
    </message>
    <message>
        <source>厂商（MIDlet-Vendor）</source>
        <translation>Vendor (MIDlet-Vendor)</translation>
    </message>
    <message>
        <source>版本（MIDlet-Version）</source>
        <translation>Version (MIDlet-Version)</translation>
    </message>
    <message>
        <source>生成对象</source>
        <translation>Build for</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>JAR 文件夹</source>
        <translation>JAR folder</translation>
    </message>
    <message>
        <source>JAR 文件</source>
        <translation>JAR file</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>请选择放 JAR 的文件夹</source>
        <translation>Choose a folder for the JARs</translation>
    </message>
    <message>
        <source>请选择 JAR 文件</source>
        <translation>Choose the JAR file</translation>
    </message>
</context>
<context>
    <name>MidletSuiteInfo</name>
    <message>
        <source>不能为空</source>
        <translation>cannot be empty</translation>
    </message>
    <message>
        <source>长 %1 字节，最多 %2 字节</source>
        <translation>%1 bytes long, %2 bytes at most</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8 文字</source>
        <translation>not valid UTF-8 text</translation>
    </message>
    <message>
        <source>含有换行或控制字符，清单和 JAD 的一行容纳不下</source>
        <translation>holds a line break or control character, which a line of the manifest and the JAD cannot hold</translation>
    </message>
    <message>
        <source>首尾不能有空格，JAD 的读取方会把它们去掉</source>
        <translation>cannot start or end with a blank; JAD readers drop them</translation>
    </message>
    <message>
        <source>应为 主版本.次版本[.微版本]，每段 1 到 2 位数字，如 1.0.0</source>
        <translation>must be major.minor[.micro], each of 1 to 2 digits, as 1.0.0</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OwnHandsetDialog</name>
    <message>
        <source>添加我的机型</source>
        <translation>Add My Handset</translation>
    </message>
    <message>
        <source>机型名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>如 Studio/Proto</source>
        <translation>e.g. Studio/Proto</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>宽x高，如 176x220；不知道就空着</source>
        <translation>WxH, e.g. 176x220; empty if unknown</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>宽x高</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>全屏画布</source>
        <translation>Full canvas</translation>
    </message>
    <message>
        <source>JAR 上限</source>
        <translation>JAR limit</translation>
    </message>
    <message>
        <source>如 64kb、1.5 MB，或字节数</source>
        <translation>e.g. 64kb, 1.5 MB or bytes</translation>
    </message>
    <message>
        <source>堆</source>
        <translation>Heap</translation>
    </message>
    <message>
        <source>如 512kb</source>
        <translation>e.g. 512kb</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OwnHandsets</name>
    <message>
        <source>机型要有名字</source>
        <translation>The handset needs a name</translation>
    </message>
    <message>
        <source>机型名里不能有制表符或换行</source>
        <translation>The handset&apos;s name cannot hold tabs or line breaks</translation>
    </message>
    <message>
        <source>屏幕的尺寸“%1”不是 宽x高</source>
        <translation>The screen size “%1” is not width x height</translation>
    </message>
    <message>
        <source>画布的尺寸“%1”不是 宽x高</source>
        <translation>The canvas size “%1” is not width x height</translation>
    </message>
    <message>
        <source>全屏画布的尺寸“%1”不是 宽x高</source>
        <translation>The full canvas size “%1” is not width x height</translation>
    </message>
    <message>
        <source>机型至少要有一个尺寸</source>
        <translation>The handset needs at least one size</translation>
    </message>
    <message>
        <source>JAR 上限“%1”不是字节数</source>
        <translation>The JAR limit “%1” is not a byte count</translation>
    </message>
    <message>
        <source>堆“%1”不是字节数</source>
        <translation>The heap “%1” is not a byte count</translation>
    </message>
</context>
<context>
    <name>PictureClipboard</name>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴 %1</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>剪贴板上的图片无法粘贴：%1</source>
        <translation>The pictures on the clipboard cannot be pasted: %1</translation>
    </message>
    <message>
        <source>粘贴后将有 %1 张图片，超过每个布局 %2 张的上限。</source>
        <translation>After the paste there would be %1 pictures, more than the limit of %2 per layout.</translation>
    </message>
    <message>
        <source>未粘贴：坐标 %1 超出 -32768..32767（输出的 short 范围）。</source>
        <translation>Not pasted: the coordinate %1 is outside -32768..32767 (the range of the output&apos;s short).</translation>
    </message>
    <message>
        <source>粘贴 %1 张图片</source>
        <translation>Paste %1 pictures</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>创建副本 %1</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>创建副本 %1 张图片</source>
        <translation>Duplicate %1 pictures</translation>
    </message>
    <message>
        <source>剪贴板上没有可粘贴的图片。</source>
        <translation>There is no picture on the clipboard to paste.</translation>
    </message>
    <message>
        <source>布局已有 %1 张图片，不能再添加。</source>
        <translation>The layout already has %1 pictures; no more can be added.</translation>
    </message>
    <message>
        <source>无法保存图片：%1</source>
        <translation>Cannot save the picture: %1</translation>
    </message>
    <message>
        <source>不可识别的图片：
%1</source>
        <translation>Unrecognized picture:
%1</translation>
    </message>
</context>
<context>
    <name>PictureReads</name>
    <message>
        <source>图片解码后合计超过每个布局 %1 MB 的上限</source>
        <translation>The decoded pictures together exceed the limit of %1 MB per layout</translation>
    </message>
</context>
<context>
    <name>PortedJava</name>
    <message>
        <source>布局没有目标机型，无法写出预处理用的 Java 代码。</source>
        <translation>The layout has no target handsets, so the Java code for the preprocessor cannot be written.</translation>
    </message>
    <message>
        <source>预处理用的 Java 代码无法保存：第 %1 行的字符“%2”无法用 GBK 编码。</source>
        <translation>The Java code for the preprocessor cannot be saved: the character “%2” on line %1 cannot be encoded in GBK.</translation>
    </message>
</context>
<context>
    <name>ProgressWait</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>无法打开布局“%1”：%2</source>
        <translation>Cannot open the layout “%1”: %2</translation>
    </message>
    <message>
        <source>没有这个文件：%1</source>
        <translation>No such file: %1</translation>
    </message>
</context>
<context>
    <name>ProjectExport</name>
    <message>
        <source>无法写入“%1”：%2。</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>%1无法保存：第 %2 行的字符“%3”无法用 GBK 编码。</source>
        <translation>%1 cannot be saved: the character “%3” on line %2 cannot be encoded in GBK.</translation>
    </message>
    <message>
        <source>屏幕“%1”的%2</source>
        <translation>Screen “%1”: %2</translation>
    </message>
    <message>
        <source>无法写入“%1”：它是一个文件夹。</source>
        <translation>Cannot write “%1”: it is a folder.</translation>
    </message>
    <message>
        <source>无法写入“%1”：文件夹不存在或不可写。</source>
        <translation>Cannot write “%1”: the folder does not exist or is not writable.</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”。</source>
        <translation>Cannot create the folder “%1”.</translation>
    </message>
    <message>
        <source>无法写入文件夹“%1”：它不存在或不可写。</source>
        <translation>Cannot write to the folder “%1”: it does not exist or is not writable.</translation>
    </message>
    <message>
        <source>另一个输出“%1”</source>
        <translation>another output “%1”</translation>
    </message>
    <message>
        <source>输出“%1”会覆盖%2，未写出任何文件。</source>
        <translation>The output “%1” would overwrite %2; no file was written.</translation>
    </message>
    <message>
        <source>输出“%1”和“%2”只有字母大小写不同，在不分大小写的文件系统上是同一个文件，未写出任何文件。</source>
        <translation>The outputs “%1” and “%2” differ only in letter case and are the same file on a case-insensitive file system; no file was written.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>内存不足，无法解码图片：%1</source>
        <translation>Out of memory, cannot decode the picture: %1</translation>
    </message>
    <message>
        <source>图片文件缺失或无法识别：%1</source>
        <translation>Picture file missing or unrecognized: %1</translation>
    </message>
    <message>
        <source>机型“%1”的名字含有控制字符或不可见字符 %2，不能用作文件夹名，未写出任何文件。</source>
        <translation>The name of handset “%1” contains a control or invisible character %2 and cannot be a folder name; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”的名字不能用作文件夹名，未写出任何文件。</source>
        <translation>The name of handset “%1” cannot be a folder name; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”的名字以“.midp-export-”开头，会被当作导出时的临时文件夹，未写出任何文件。</source>
        <translation>The name of handset “%1” starts with “.midp-export-” and would be taken for an export&apos;s temporary folder; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”和“%2”会写进同一个文件夹“%3”，未写出任何文件。</source>
        <translation>Handsets “%1” and “%2” would be written into the same folder “%3”; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”和“%2”的文件夹名只有字母大小写不同，在不分大小写的文件系统上是同一个文件夹，未写出任何文件。</source>
        <translation>The folder names of handsets “%1” and “%2” differ only in letter case and are the same folder on a case-insensitive file system; no file was written.</translation>
    </message>
    <message>
        <source>布局“%1”没有目标机型，未写出任何文件。</source>
        <translation>The layout “%1” has no target handsets; no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”的名字以“.midp-export-”开头，会被当作导出时的临时文件夹，未写出任何文件。</source>
        <translation>The name of screen “%1” starts with “.midp-export-” and would be taken for an export&apos;s temporary folder; no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”和“%2”的名字只有字母大小写不同，它们的文件在不分大小写的文件系统上是同一个文件，未写出任何文件。</source>
        <translation>The names of screens “%1” and “%2” differ only in letter case, so their files are the same on a case-insensitive file system; no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”：%2</source>
        <translation>Screen “%1”: %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>屏幕“%1”：%2。</source>
        <translation>Screen “%1”: %2.</translation>
    </message>
    <message>
        <source>屏幕“%1”和“%2”是同一个 Java 类 %3，未写出任何文件。</source>
        <translation>Screens “%1” and “%2” are the same Java class %3; no file was written.</translation>
    </message>
    <message>
        <source>坐标文本</source>
        <translation>The coordinate text</translation>
    </message>
    <message>
        <source>Java 代码</source>
        <translation>The Java code</translation>
    </message>
    <message>
        <source>效果图无法保存：内存不足。</source>
        <translation>The snapshot cannot be saved: out of memory.</translation>
    </message>
    <message>
        <source>效果图无法保存：屏幕的宽度或高度为 0，没有可保存的画面。</source>
        <translation>The snapshot cannot be saved: the screen&apos;s width or height is 0, so there is nothing to save.</translation>
    </message>
    <message>
        <source>效果图无法保存：无法把画面编码为 JPEG。</source>
        <translation>The snapshot cannot be saved: the picture cannot be encoded as JPEG.</translation>
    </message>
    <message>
        <source>机型总览图无法保存：%1，未写出任何文件。</source>
        <translation>The handset sheet cannot be saved: %1; no file was written.</translation>
    </message>
    <message>
        <source>无法写入“%1”。</source>
        <translation>Cannot write “%1”.</translation>
    </message>
    <message>
        <source>机型总览图无法保存：内存不足，画不出第 %1 页。</source>
        <translation>The handset sheet cannot be saved: out of memory to draw page %1.</translation>
    </message>
    <message>
        <source>机型总览图无法保存：无法把画面编码为 PNG。</source>
        <translation>The handset sheet cannot be saved: the picture cannot be encoded as PNG.</translation>
    </message>
    <message>
        <source>屏幕“%1”的图片“%2”与屏幕“%3”的图片“%4”的资源名“/%5”和“/%6”只有字母大小写不同，在不分大小写的文件系统上是同一个文件，未写出任何文件。</source>
        <translation>The resource names “/%5” and “/%6” of picture “%2” on screen “%1” and picture “%4” on screen “%3” differ only in letter case and are the same file on a case-insensitive file system; no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”的图片“%2”与屏幕“%3”的图片“%4”加载同一个资源“/%5”，但图片文件不同（%6、%7），未写出任何文件。</source>
        <translation>Picture “%2” on screen “%1” and picture “%4” on screen “%3” load the same resource “/%5” from different picture files (%6, %7); no file was written.</translation>
    </message>
    <message>
        <source>无法打开布局“%1”：%2</source>
        <translation>Cannot open the layout “%1”: %2</translation>
    </message>
    <message>
        <source>布局“%1”中没有名为“%2”的屏幕（它有屏幕%3）。</source>
        <translation>The layout “%1” has no screen named “%2” (its screens are %3).</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>布局“%1”中没有目标机型“%2”（它没有目标机型）。</source>
        <translation>The layout “%1” has no target handset “%2” (it has no target handsets).</translation>
    </message>
    <message>
        <source>布局“%1”中没有目标机型“%2”（它有%3）。</source>
        <translation>The layout “%1” has no target handset “%2” (it has %3).</translation>
    </message>
    <message>
        <source>布局“%1”没有目标机型，无法写出预处理用的 Java 代码，未写出任何文件。</source>
        <translation>The layout “%1” has no target handsets, so the Java code for the preprocessor cannot be written; no file was written.</translation>
    </message>
    <message>
        <source>布局“%1”没有目标机型，无法画出机型总览图，未写出任何文件。</source>
        <translation>The layout “%1” has no target handsets, so the handset sheet cannot be drawn; no file was written.</translation>
    </message>
    <message>
        <source>布局文件“%1”</source>
        <translation>the layout file “%1”</translation>
    </message>
    <message>
        <source>图片“%1”</source>
        <translation>the picture “%1”</translation>
    </message>
    <message>
        <source>无法写入文件夹“%1”。</source>
        <translation>Cannot write to the folder “%1”.</translation>
    </message>
    <message>
        <source>%1：%2：%3</source>
        <translation>%1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>项目的屏幕共有 %1 张图片，超过每个项目 %2 张图片的上限</source>
        <translation>the project&apos;s screens have %1 pictures, over the limit of %2 pictures a project</translation>
    </message>
    <message>
        <source>项目有 %1 个目标机型，超过每个项目 %2 个目标机型的上限</source>
        <translation>the project has %1 targets, over the limit of %2 targets a project</translation>
    </message>
    <message>
        <source>图片在目标机型上的位置共有 %1 个，超过每个项目 %2 个的上限</source>
        <translation>the pictures have %1 places on targets, over the limit of %2 a project</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1 column %2</translation>
    </message>
    <message>
        <source>对象在此处缺少逗号或结尾的 }</source>
        <translation>an object lacks a comma or its closing } here</translation>
    </message>
    <message>
        <source>字段名之后缺少冒号</source>
        <translation>a colon is missing after a field name</translation>
    </message>
    <message>
        <source>数组在此处缺少逗号或结尾的 ]</source>
        <translation>an array lacks a comma or its closing ] here</translation>
    </message>
    <message>
        <source>两个值之间缺少逗号</source>
        <translation>a comma is missing between two values</translation>
    </message>
    <message>
        <source>此处不是合法的值</source>
        <translation>this is not a valid value</translation>
    </message>
    <message>
        <source>文件在数字之后意外结束</source>
        <translation>the file ends unexpectedly after a number</translation>
    </message>
    <message>
        <source>此处不是合法的数字或值</source>
        <translation>this is not a valid number or value</translation>
    </message>
    <message>
        <source>字符串中的转义序列无效</source>
        <translation>a string holds an invalid escape sequence</translation>
    </message>
    <message>
        <source>字符串不是有效的 UTF-8 文本</source>
        <translation>a string is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>字符串缺少结尾的引号</source>
        <translation>a string lacks its closing quote</translation>
    </message>
    <message>
        <source>逗号之后缺少下一项</source>
        <translation>the next item is missing after a comma</translation>
    </message>
    <message>
        <source>对象或数组嵌套太深</source>
        <translation>objects or arrays are nested too deep</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>顶层的值之后还有多余的内容</source>
        <translation>there is more after the top-level value</translation>
    </message>
    <message>
        <source>语法错误</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>字段 %1 应为整数</source>
        <translation>field %1 must be an integer</translation>
    </message>
    <message>
        <source>字段 %1 的值 %2 超出 %3</source>
        <translation>field %1&apos;s value %2 is outside %3</translation>
    </message>
    <message>
        <source>字段 %1 应为文本</source>
        <translation>field %1 must be text</translation>
    </message>
    <message>
        <source>字段 %1 应为对象</source>
        <translation>field %1 must be an object</translation>
    </message>
    <message>
        <source>缺少字段 %1</source>
        <translation>field %1 is missing</translation>
    </message>
    <message>
        <source>字段 %1 不是文件名</source>
        <translation>field %1 is not a file name</translation>
    </message>
    <message>
        <source>字段 %1 应为 true 或 false</source>
        <translation>field %1 must be true or false</translation>
    </message>
    <message>
        <source>字段 %1 的值“%2”不是 top、centre、bottom、proportional 之一</source>
        <translation>field %1&apos;s value “%2” is not one of top, centre, bottom, proportional</translation>
    </message>
    <message>
        <source>字段 %1 的值“%2”不是 left、centre、right、proportional 之一</source>
        <translation>field %1&apos;s value “%2” is not one of left, centre, right, proportional</translation>
    </message>
    <message>
        <source>字段 %1 中的“%2”不是 Common.Data 的按键</source>
        <translation>“%2” in field %1 is not a key of Common.Data</translation>
    </message>
    <message>
        <source>字段 %1 中的“%2”的键值由 MIDP 规定，各机型相同，不能另给</source>
        <translation>the code of “%2” in field %1 is fixed by MIDP, the same on every handset, and cannot be given</translation>
    </message>
    <message>
        <source>字段 %1：%2</source>
        <translation>field %1: %2</translation>
    </message>
    <message>
        <source>字段 targets 应为数组</source>
        <translation>field targets must be an array</translation>
    </message>
    <message>
        <source>字段 %1 不能为空</source>
        <translation>field %1 cannot be empty</translation>
    </message>
    <message>
        <source>机型“%1”在 targets 中出现了两次</source>
        <translation>target “%1” is twice in targets</translation>
    </message>
    <message>
        <source>字段 %1 的值“%2”不是 fullCanvas、canvas、screen 之一</source>
        <translation>field %1&apos;s value “%2” is not one of fullCanvas, canvas, screen</translation>
    </message>
    <message>
        <source>字段 %1 的值“%2”不是预处理符号</source>
        <translation>field %1&apos;s value “%2” is not a preprocessor symbol</translation>
    </message>
    <message>
        <source>%1 中的机型“%2”不在 targets 中</source>
        <translation>target “%2” in %1 is not in targets</translation>
    </message>
    <message>
        <source>字段 %1 应为数组</source>
        <translation>field %1 must be an array</translation>
    </message>
    <message>
        <source>它有 %1 张图片，超过每个布局 %2 张的上限</source>
        <translation>it has %1 pictures, over the limit of %2 a layout</translation>
    </message>
    <message>
        <source>屏幕 %1 有 %2 张图片，超过每个布局 %3 张的上限</source>
        <translation>screen %1 has %2 pictures, over the limit of %3 a layout</translation>
    </message>
    <message>
        <source>字段 %1 含有空字符 U+0000，不能作屏幕名</source>
        <translation>field %1 holds the null character U+0000 and cannot be a screen name</translation>
    </message>
    <message>
        <source>屏幕“%1”：%2</source>
        <translation>screen “%1”: %2</translation>
    </message>
    <message>
        <source>它不是 MIDP 屏幕布局（format 应为 &quot;%1&quot;）</source>
        <translation>it is not a MIDP screen layout (format must be &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>缺少字段 version</source>
        <translation>field version is missing</translation>
    </message>
    <message>
        <source>它的版本 %1 比本程序认识的版本 %2 新，请使用更新的程序打开</source>
        <translation>its version %1 is newer than the version %2 this program knows; open it with a newer program</translation>
    </message>
    <message>
        <source>字段 version 的值 %1 无效</source>
        <translation>field version&apos;s value %1 is not valid</translation>
    </message>
    <message>
        <source>版本 1 的文件不能有字段 %1（它们属于版本 2）</source>
        <translation>a version 1 file cannot have the fields %1 (they belong to version 2)</translation>
    </message>
    <message>
        <source>版本 2 的文件顶层不能有字段 %1（它们属于 screens 中的每个屏幕）</source>
        <translation>a version 2 file cannot have the fields %1 at its top (they belong to each screen in screens)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>缺少字段 screens</source>
        <translation>field screens is missing</translation>
    </message>
    <message>
        <source>字段 screens 应为数组</source>
        <translation>field screens must be an array</translation>
    </message>
    <message>
        <source>字段 screens 中没有屏幕</source>
        <translation>field screens holds no screen</translation>
    </message>
    <message>
        <source>它有 %1 个屏幕，超过每个项目 %2 个的上限</source>
        <translation>it has %1 screens, over the limit of %2 a project</translation>
    </message>
    <message>
        <source>有两个屏幕都叫“%1”</source>
        <translation>two screens are named “%1”</translation>
    </message>
    <message>
        <source>它有 %1 个以上的 JSON 值，超过布局文件 %2 个的上限</source>
        <translation>it has more than %1 JSON values, over the limit of %2 a layout file</translation>
    </message>
    <message>
        <source>它不是有效的 JSON：%1，%2</source>
        <translation>it is not valid JSON: %1, %2</translation>
    </message>
    <message>
        <source>它的顶层不是 JSON 对象</source>
        <translation>its top is not a JSON object</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>cannot read it: %1</translation>
    </message>
    <message>
        <source>它大于 %1，不是布局文件</source>
        <translation>it is larger than %1 and no layout file</translation>
    </message>
    <message>
        <source>项目有 %1 个屏幕，超过每个项目 %2 个的上限</source>
        <translation>the project has %1 screens, over the limit of %2 a project</translation>
    </message>
    <message>
        <source>屏幕“%1”有 %2 张图片，超过每个布局 %3 张的上限</source>
        <translation>screen “%1” has %2 pictures, over the limit of %3 a layout</translation>
    </message>
    <message>
        <source>文件会有 %1，超过布局文件 %2 的上限</source>
        <translation>the file would be %1, over the limit of %2 a layout file</translation>
    </message>
</context>
<context>
    <name>QtFileWriter</name>
    <message>
        <source>无法写入“%1”：%2。</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>正在导入图片…</source>
        <translation>Importing the picture…</translation>
    </message>
</context>
<context>
    <name>ScreensDock</name>
    <message>
        <source>屏幕</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Java 类</source>
        <translation>Java classes</translation>
    </message>
    <message>
        <source>包名</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>类名</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>MIDlet 类</source>
        <translation>MIDlet</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>屏幕“%1”的类名没有改：%2</source>
        <translation>The class names of screen “%1” were not changed: %2</translation>
    </message>
</context>
<context>
    <name>SpriteStrip</name>
    <message>
        <source>没有图片</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>精灵条太大：%1 帧 %2x%3 超出图片内存上限</source>
        <translation>The strip is too large: %1 frames of %2x%3 are over the picture memory limit</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>动画在第 %1 帧中断</source>
        <translation>The animation breaks off at frame %1</translation>
    </message>
</context>
<context>
    <name>StagingFolder</name>
    <message>
        <source>无法写入“%1”：%2。</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2。</source>
        <translation>Cannot create the folder “%1”: %2.</translation>
    </message>
    <message>
        <source>无法写入“%1”：它不是普通文件。</source>
        <translation>Cannot write “%1”: it is not a regular file.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
</context>
<context>
    <name>SuiteBuild</name>
    <message>
        <source>无法写出 MIDP 接口类的源代码。</source>
        <translation>Cannot write the sources of the MIDP API classes.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>无法打开布局“%1”：%2</source>
        <translation>Cannot open layout “%1”: %2</translation>
    </message>
    <message>
        <source>%1，未写出任何文件。</source>
        <translation>%1; no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”：%2。</source>
        <translation>Screen “%1”: %2.</translation>
    </message>
    <message>
        <source>%1和%2是同一个 Java 类 %3，未写出任何文件。</source>
        <translation>%1 and %2 are the same Java class %3; no file was written.</translation>
    </message>
    <message>
        <source>套件的类 %1</source>
        <translation>the suite&apos;s class %1</translation>
    </message>
    <message>
        <source>MIDlet 类 %1</source>
        <translation>MIDlet class %1</translation>
    </message>
    <message>
        <source>屏幕“%1”</source>
        <translation>screen “%1”</translation>
    </message>
    <message>
        <source>找不到 MIDP 接口类“%1”。</source>
        <translation>The MIDP API classes “%1” were not found.</translation>
    </message>
    <message>
        <source>写出机型“%1”的源代码和图片</source>
        <translation>Writing the sources and pictures of target “%1”</translation>
    </message>
    <message>
        <source>写出源代码和图片</source>
        <translation>Writing the sources and pictures</translation>
    </message>
    <message>
        <source>%1无法保存：字符“%2”无法用 GBK 编码。</source>
        <translation>%1 cannot be saved: the character “%2” has no GBK encoding.</translation>
    </message>
    <message>
        <source>无法写入临时文件夹。</source>
        <translation>Cannot write to the temporary folder.</translation>
    </message>
    <message>
        <source>机型“%1”屏幕“%2”加载的图片“/%3”不在 JAR 中（图片没有可用作资源的名字或无法写出），未写出任何文件。</source>
        <translation>Target “%1”: the picture “/%3” that screen “%2” loads is not in the JAR (it has no name that can be a resource, or could not be written); no file was written.</translation>
    </message>
    <message>
        <source>屏幕“%1”加载的图片“/%2”不在 JAR 中（图片没有可用作资源的名字或无法写出），未写出任何文件。</source>
        <translation>The picture “/%2” that screen “%1” loads is not in the JAR (it has no name that can be a resource, or could not be written); no file was written.</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>机型“%1”编译</source>
        <translation>Compiling target “%1”</translation>
    </message>
    <message>
        <source>编译</source>
        <translation>Compiling</translation>
    </message>
    <message>
        <source>机型“%1”编译失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%2</source>
        <translation>Target “%1” does not compile (only CLDC 1.1 and MIDP 2.0 classes may be used): %2</translation>
    </message>
    <message>
        <source>编译失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%1</source>
        <translation>The compile failed (only CLDC 1.1 and MIDP 2.0 classes may be used): %1</translation>
    </message>
    <message>
        <source>无法整理编译出的 MIDP 接口类。</source>
        <translation>Cannot sort the compiled MIDP API classes.</translation>
    </message>
    <message>
        <source>机型“%1”预验证</source>
        <translation>Preverifying target “%1”</translation>
    </message>
    <message>
        <source>预验证</source>
        <translation>Preverifying</translation>
    </message>
    <message>
        <source>机型“%1”预验证失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%2</source>
        <translation>Target “%1” fails preverification (only CLDC 1.1 and MIDP 2.0 classes may be used): %2</translation>
    </message>
    <message>
        <source>预验证失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%1</source>
        <translation>The preverification failed (only CLDC 1.1 and MIDP 2.0 classes may be used): %1</translation>
    </message>
    <message>
        <source>机型“%1”打包 JAR</source>
        <translation>Packing the JAR of target “%1”</translation>
    </message>
    <message>
        <source>打包 JAR</source>
        <translation>Packing the JAR</translation>
    </message>
    <message>
        <source>无法写出 JAR：%1</source>
        <translation>Cannot write the JAR: %1</translation>
    </message>
    <message>
        <source>文件夹“%1”中已有的 %2 个文件保留未覆盖：%3。</source>
        <translation>%2 files already in folder “%1” were kept, not overwritten: %3.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>没有要写出的 JAR 或源代码。</source>
        <translation>There is no JAR or source to write.</translation>
    </message>
    <message>
        <source>一个 JAR 和每个机型的 JAR 不能同时写出。</source>
        <translation>One JAR and a JAR for each target cannot be written at once.</translation>
    </message>
    <message>
        <source>每个机型的 JAR 不能只取一个机型。</source>
        <translation>A JAR for each target cannot take one target only.</translation>
    </message>
    <message>
        <source>JAR 的文件名“%1”须以 .jar 结尾。</source>
        <translation>The JAR&apos;s file name “%1” must end in .jar.</translation>
    </message>
    <message>
        <source>无法创建临时文件夹。</source>
        <translation>Cannot make the temporary folder.</translation>
    </message>
    <message>
        <source>布局“%1”中没有目标机型“%2”。</source>
        <translation>Layout “%1” has no target “%2”.</translation>
    </message>
    <message>
        <source>布局“%1”没有目标机型，未写出任何文件。</source>
        <translation>Layout “%1” has no targets; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”的名字不能用作文件名，未写出任何文件。</source>
        <translation>The name of target “%1” cannot be a file name; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”和“%2”的 JAR 会是同一个文件，未写出任何文件。</source>
        <translation>Targets “%1” and “%2” would have the same JAR file; no file was written.</translation>
    </message>
    <message>
        <source>机型“%1”：%2，未写出任何文件。</source>
        <translation>Target “%1”: %2; no file was written.</translation>
    </message>
    <message>
        <source>写出文件</source>
        <translation>Writing the files</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>SuiteProgress</name>
    <message>
        <source>正在生成 MIDlet…</source>
        <translation>Building the MIDlet…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>打开的文件太多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>over the disk quota</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>符号链接太多或成环</source>
        <translation>too many symbolic links, or a loop</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file exists</translation>
    </message>
    <message>
        <source>文件夹不是空的</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>不能跨文件系统移动</source>
        <translation>cannot move across file systems</translation>
    </message>
    <message>
        <source>读写设备出错</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>系统出错</source>
        <translation>system error</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>鼠标位置 ：        </source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>由%1出品      </source>
        <translation>Made by %1</translation>
    </message>
    <message>
        <source>欢迎提出意见
Email: %1                    </source>
        <translation>Comments welcome
Email: %1</translation>
    </message>
    <message>
        <source>图片文件已改变</source>
        <translation>Picture file changed</translation>
    </message>
    <message>
        <source>图片文件已改变，但无法识别，仍显示原来的图片：%1</source>
        <translation>The picture file changed but cannot be read; the old picture is still shown: %1</translation>
    </message>
    <message>
        <source>%1：图片文件已改变，仍显示原来的图片：%2</source>
        <translation>%1: the picture file changed; the old picture is still shown: %2</translation>
    </message>
    <message>
        <source>自动恢复</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>无法写入恢复文件夹，自动恢复已停止：%1
程序意外结束时，未保存的修改将无法恢复。</source>
        <translation>Cannot write to the recovery folder; automatic recovery has stopped: %1
If the program ends unexpectedly, unsaved changes cannot be recovered.</translation>
    </message>
    <message>
        <source>恢复文件未更新：%1。
程序意外结束时，只能恢复到此前的状态。</source>
        <translation>The recovery file was not updated: %1.
If the program ends unexpectedly, only an earlier state can be recovered.</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>移动 %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>错误 : 未选定图片</source>
        <translation>Error : no picture selected</translation>
    </message>
    <message>
        <source>水平居中 %1</source>
        <translation>Center %1 horizontally</translation>
    </message>
    <message>
        <source>垂直居中 %1</source>
        <translation>Center %1 vertically</translation>
    </message>
    <message>
        <source>重命名 %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>已导入 %1 个机型。</source>
        <translation>Imported %1 handsets.</translation>
    </message>
    <message>
        <source>已导入 %1 个机型，有 %2 条提示：</source>
        <translation>Imported %1 handsets, with %2 notes:</translation>
    </message>
    <message>
        <source>
…还有 %1 条</source>
        <translation>
…and %1 more</translation>
    </message>
    <message>
        <source>机型库未导入：%1</source>
        <translation>Device database not imported: %1</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Import picture</translation>
    </message>
    <message>
        <source>导入 %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>布局已有 %1 张图片，达到每个布局的上限，不能再导入图片。</source>
        <translation>The layout already holds %1 pictures, the most a layout may hold; no more pictures can be imported.</translation>
    </message>
    <message>
        <source>不可识别的图片</source>
        <translation>Unrecognised picture</translation>
    </message>
    <message>
        <source>内存不足，无法解码图片：
%1</source>
        <translation>Not enough memory to decode the picture:
%1</translation>
    </message>
    <message>
        <source>%1，以 0×0 的占位图导入：
%2</source>
        <translation>%1; imported as a 0×0 placeholder:
%2</translation>
    </message>
    <message>
        <source>不可识别的图片：
%1</source>
        <translation>Unrecognised pictures:
%1</translation>
    </message>
    <message>
        <source>确定屏幕分辨率</source>
        <translation>Apply screen size</translation>
    </message>
    <message>
        <source>产生UI坐标文本</source>
        <translation>Make UI coordinates</translation>
    </message>
    <message>
        <source>保存UI坐标文本</source>
        <translation>Save UI coordinates</translation>
    </message>
    <message>
        <source>微调图片坐标</source>
        <translation>Fine-tune position</translation>
    </message>
    <message>
        <source>X居中显示</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>Y居中显示</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>图片UI重命名</source>
        <translation>Rename picture</translation>
    </message>
    <message>
        <source>保存效果图</source>
        <translation>Save snapshot</translation>
    </message>
    <message>
        <source>产生KJava UI界面代码</source>
        <translation>Make KJava UI code</translation>
    </message>
    <message>
        <source>移除选定图</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>保存KJava UI界面代码</source>
        <translation>Save KJava UI code</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>MIDlet 按保存的布局文件生成，请先保存布局。</source>
        <translation>The MIDlet is built from the saved layout file. Please save the layout first.</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>布局有未保存的修改，MIDlet 按保存的布局文件生成。</source>
        <translation>The layout has unsaved changes; the MIDlet is built from the saved layout file.</translation>
    </message>
    <message>
        <source>保存并生成</source>
        <translation>Save and build</translation>
    </message>
    <message>
        <source>已取消，没有写出任何文件。</source>
        <translation>Cancelled; no file was written.</translation>
    </message>
    <message>
        <source>MIDlet 未生成：%1</source>
        <translation>MIDlet not built: %1</translation>
    </message>
    <message>
        <source>没有写出 JAR</source>
        <translation>no JAR was written</translation>
    </message>
    <message>
        <source>%1（%2 字节）</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>已生成 MIDlet：%1，JAD 在它旁边。</source>
        <translation>MIDlet built: %1, with its JAD beside it.</translation>
    </message>
    <message>
        <source>已生成 %1 个 MIDlet，每个目标机型一个 JAR，JAD 在各自旁边。</source>
        <translation>Built %1 MIDlets, one JAR per target handset, each with its JAD beside it.</translation>
    </message>
    <message>
        <source>代码未保存：%1</source>
        <translation>Code not saved: %1</translation>
    </message>
    <message>
        <source>文件未保存：第 %1 行的字符“%2”无法用 GBK 编码保存。</source>
        <translation>File not saved: the character “%2” on line %1 cannot be saved in GBK.</translation>
    </message>
    <message>
        <source>效果图未保存：屏幕的宽度或高度为 0，没有可保存的画面。</source>
        <translation>Snapshot not saved: the screen&apos;s width or height is 0, so there is nothing to save.</translation>
    </message>
    <message>
        <source>效果图未保存：内存不足。</source>
        <translation>Snapshot not saved: not enough memory.</translation>
    </message>
    <message>
        <source>效果图未保存：无法把画面编码为 JPEG。</source>
        <translation>Snapshot not saved: the screen cannot be encoded as JPEG.</translation>
    </message>
    <message>
        <source>效果图未保存：%1</source>
        <translation>Snapshot not saved: %1</translation>
    </message>
    <message>
        <source>导入 %1 个图片</source>
        <translation>Import %1 pictures</translation>
    </message>
    <message>
        <source>导入拖放的图片</source>
        <translation>Import dropped pictures</translation>
    </message>
    <message>
        <source>未命名布局</source>
        <translation>Untitled layout</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 - 机型 %2</source>
        <translation>%1 - handset %2</translation>
    </message>
    <message>
        <source>请使用1024*768电脑屏幕分辨率</source>
        <translation>Best viewed at a 1024*768 screen resolution</translation>
    </message>
    <message>
        <source>布局已经改变，是否保存？</source>
        <translation>The layout has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>正在打开布局…</source>
        <translation>Opening the layout…</translation>
    </message>
    <message>
        <source>无法打开布局“%1”：%2</source>
        <translation>Cannot open the layout “%1”: %2</translation>
    </message>
    <message>
        <source>这些图片文件缺失或无法识别，以 0×0 的占位图保留：
%1</source>
        <translation>These picture files are missing or unrecognised and are kept as 0×0 placeholders:
%1</translation>
    </message>
    <message>
        <source>内存不足，这些图片无法解码，以 0×0 的占位图保留：
%1</source>
        <translation>Not enough memory to decode these pictures; they are kept as 0×0 placeholders:
%1</translation>
    </message>
    <message>
        <source>%1，这些图片以 0×0 的占位图保留：
%2</source>
        <translation>%1; these pictures are kept as 0×0 placeholders:
%2</translation>
    </message>
    <message>
        <source>打开布局</source>
        <translation>Open layout</translation>
    </message>
    <message>
        <source>恢复布局</source>
        <translation>Recover layout</translation>
    </message>
    <message>
        <source>%1（%2；无法移走，仍在原处）</source>
        <translation>%1 (%2; cannot be moved, left where it is)</translation>
    </message>
    <message>
        <source>上次运行留下的恢复文件无法读取，不再提供恢复。文件已保留在：
%1</source>
        <translation>The recovery files left by the last run cannot be read and are no longer offered. The files are kept at:
%1</translation>
    </message>
    <message>
        <source>上次运行没有正常结束，留下了未保存的布局。是否恢复它？</source>
        <translation>The last run did not end normally and left an unsaved layout. Recover it?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>正在恢复布局…</source>
        <translation>Recovering the layout…</translation>
    </message>
    <message>
        <source>屏幕宽度</source>
        <translation>Screen width</translation>
    </message>
    <message>
        <source>屏幕高度</source>
        <translation>Screen height</translation>
    </message>
    <message>
        <source>屏幕尺寸</source>
        <translation>Screen size</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>鼠标位置 ：%1:%2           </source>
        <translation>Mouse: %1:%2</translation>
    </message>
    <message>
        <source>鼠标位置 ：%1:%2（%3）</source>
        <translation>Mouse: %1:%2 (%3)</translation>
    </message>
    <message>
        <source>欢迎使用此软件. 更新内容: 1.添加移除图片功能 2. 自动生成游戏界面代码，保存后可利用WTK打包生成界面 3.修复图片X移动范围BUG </source>
        <translation>Welcome. What&apos;s new: 1. Pictures can be removed 2. The game screen&apos;s code is generated; once saved, the WTK can package it into a screen 3. Fixed the range of a picture&apos;s X move</translation>
    </message>
    <message>
        <source>机型“%1”的屏幕 %2×%3 大于屏幕区的 800×600，只能在机型窗口中查看。</source>
        <translation>The screen of handset “%1”, %2×%3, is larger than the 800×600 screen area; it can be viewed in the handset dock only.</translation>
    </message>
    <message>
        <source>项目还没有目标机型：请先在 视图 → 目标机型 中添加。</source>
        <translation>The project has no target handsets yet: add them first in View → Targets.</translation>
    </message>
    <message>
        <source>源代码未保存：%1</source>
        <translation>Source not saved: %1</translation>
    </message>
    <message>
        <source>导出屏幕“%1”（%2）适用于所有目标机型的源代码。
源代码给哪种预处理器？</source>
        <translation>Export the source of screen “%1” (%2) for every target handset.
Which preprocessor is the source for?</translation>
    </message>
    <message>
        <source>请先选定一张 GIF 动画图片。</source>
        <translation>Select an animated GIF picture first.</translation>
    </message>
    <message>
        <source>导出精灵条</source>
        <translation>Export sprite strip</translation>
    </message>
    <message>
        <source>每一拍</source>
        <translation>Each frame</translation>
    </message>
    <message>
        <source>保存精灵条…</source>
        <translation>Save strip…</translation>
    </message>
    <message>
        <source>保存代码…</source>
        <translation>Save code…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存精灵条</source>
        <translation>Save sprite strip</translation>
    </message>
    <message>
        <source>精灵条未保存：%1</source>
        <translation>Sprite strip not saved: %1</translation>
    </message>
    <message>
        <source>保存精灵条代码</source>
        <translation>Save sprite strip code</translation>
    </message>
    <message>
        <source>代码未保存：有 GBK 无法保存的字符。</source>
        <translation>Code not saved: it holds characters that GBK cannot save.</translation>
    </message>
    <message>
        <source>正在优化图片…</source>
        <translation>Optimising pictures…</translation>
    </message>
    <message>
        <source>导出优化图片</source>
        <translation>Export optimised pictures</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>原字节</source>
        <translation>Bytes before</translation>
    </message>
    <message>
        <source>优化后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>原文件已最小，照原样复制</source>
        <translation>Already smallest, copied as it is</translation>
    </message>
    <message>
        <source>已优化</source>
        <translation>Optimised</translation>
    </message>
    <message>
        <source>共节省 %1 字节（%2 → %3）</source>
        <translation>Saved %1 bytes in all (%2 → %3)</translation>
    </message>
    <message>
        <source>正在读取图片…</source>
        <translation>Reading pictures…</translation>
    </message>
    <message>
        <source>显示机型</source>
        <translation>Show handset</translation>
    </message>
    <message>
        <source>添加我的机型</source>
        <translation>Add my handset</translation>
    </message>
    <message>
        <source>添加当前尺寸</source>
        <translation>Add current size</translation>
    </message>
    <message>
        <source>手机屏幕 %1 已在列表中。</source>
        <translation>The phone screen %1 is already in the list.</translation>
    </message>
    <message>
        <source>屏幕宽  %1  pixels </source>
        <translation>Width  %1  pixels</translation>
    </message>
    <message>
        <source>屏幕高  %1  pixels </source>
        <translation>Height  %1  pixels</translation>
    </message>
    <message>
        <source>已加载图片数 :       </source>
        <translation>Pictures :</translation>
    </message>
    <message>
        <source>选定的图片索引 :  </source>
        <translation>Selected :</translation>
    </message>
    <message>
        <source>屏幕宽度 %1 pixels </source>
        <translation>Width %1 pixels</translation>
    </message>
    <message>
        <source>屏幕高度 %1 pixels </source>
        <translation>Height %1 pixels</translation>
    </message>
    <message>
        <source>已加载图片数 : %1 </source>
        <translation>Pictures : %1</translation>
    </message>
    <message>
        <source>选定的图片索引 : %1 </source>
        <translation>Selected : %1</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>超出屏幕：%1</source>
        <translation>Off screen: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>内存不足，无法绘制这个机型的屏幕</source>
        <translation>Not enough memory to draw this handset&apos;s screen</translation>
    </message>
</context>
<context>
    <name>TargetPictures</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>内存不足，无法解码图片：%1</source>
        <translation>Out of memory, cannot decode the picture: %1</translation>
    </message>
    <message>
        <source>图片文件缺失或无法识别：%1</source>
        <translation>Picture file missing or unrecognized: %1</translation>
    </message>
</context>
<context>
    <name>TargetPort</name>
    <message>
        <source>图片“%1”在机型“%2”上的坐标 %3 超出 -32768..32767（输出的 short 范围）。</source>
        <translation>The coordinate %3 of picture “%1” on handset “%2” is outside -32768..32767 (the range of the output&apos;s short).</translation>
    </message>
</context>
<context>
    <name>TargetSheet</name>
    <message>
        <source>没有屏幕或目标机型</source>
        <translation>there are no screens or no target handsets</translation>
    </message>
    <message>
        <source>机型“%1”的一列宽 %2 像素，放不进一页（每页最多 8192×8192 像素）</source>
        <translation>the column of handset “%1” is %2 pixels wide and does not fit on a page (at most 8192×8192 pixels a page)</translation>
    </message>
    <message>
        <source>屏幕“%1”的一行机型高 %2 像素，放不进一页（每页最多 8192×8192 像素）</source>
        <translation>the row of handsets of screen “%1” is %2 pixels high and does not fit on a page (at most 8192×8192 pixels a page)</translation>
    </message>
    <message>
        <source>机型总览图要 %1 页，超过 100 页的上限（每页最多 8192×8192 像素）</source>
        <translation>the handset sheet needs %1 pages, more than the limit of 100 (at most 8192×8192 pixels a page)</translation>
    </message>
</context>
<context>
    <name>TargetView</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>在机型“%1”的屏幕上只能移动和重命名图片；添加、删除、叠放图片和改变屏幕尺寸请回到设计屏幕。</source>
        <translation>On the screen of handset “%1” pictures can only be moved and renamed; to add, delete or restack pictures or change the screen size, go back to the design screen.</translation>
    </message>
</context>
<context>
    <name>TargetsDock</name>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>全屏画布</source>
        <translation>Full canvas</translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>按比例</source>
        <translation>scaled</translation>
    </message>
    <message>
        <source>上</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>锚点 %1/%2</source>
        <translation>Anchors %1/%2</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>目标机型</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|所有文件|*</source>
        <translation>All pictures|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|All files|*</translation>
    </message>
    <message>
        <source>并排</source>
        <translation>All</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>List</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>用的尺寸</source>
        <translation>Uses</translation>
    </message>
    <message>
        <source>预处理符号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>JAR 上限</source>
        <translation>JAR limit</translation>
    </message>
    <message>
        <source>堆</source>
        <translation>Heap</translation>
    </message>
    <message>
        <source>在窗口中显示</source>
        <translation>Show in window</translation>
    </message>
    <message>
        <source>设计屏幕</source>
        <translation>Design screen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>搜索机型名或尺寸，如 Nokia 176x208</source>
        <translation>Search name or size, e.g. Nokia 176x208</translation>
    </message>
    <message>
        <source>添加为目标机型</source>
        <translation>Add as target</translation>
    </message>
    <message>
        <source>添加我的机型…</source>
        <translation>Add my handset…</translation>
    </message>
    <message>
        <source>没有目标机型</source>
        <translation>No targets</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>来自</source>
        <translation>From</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>清除指定位置</source>
        <translation>Clear place</translation>
    </message>
    <message>
        <source>指定图片文件…</source>
        <translation>Set file…</translation>
    </message>
    <message>
        <source>清除指定图片</source>
        <translation>Clear file</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>%1    全屏 %2  画布 %3  屏幕 %4</source>
        <translation>%1    full %2  canvas %3  screen %4</translation>
    </message>
    <message>
        <source>%1    全屏 %2  画布 %3  屏幕 %4  （%5）</source>
        <translation>%1    full %2  canvas %3  screen %4  (%5)</translation>
    </message>
    <message>
        <source>…还有 %1 个机型，输入更多字词可缩小范围</source>
        <translation>…%1 more handsets; type more words to narrow the list</translation>
    </message>
    <message>
        <source>指定位置</source>
        <translation>Own place</translation>
    </message>
    <message>
        <source>…还有 %1 行，--check 列出全部</source>
        <translation>…%1 more rows; --check lists them all</translation>
    </message>
    <message>
        <source>检查 (%1)</source>
        <translation>Check (%1)</translation>
    </message>
    <message>
        <source>机型“%1”没有已知的屏幕尺寸，不能作为目标机型。</source>
        <translation>Handset “%1” has no known screen size and cannot be a target.</translation>
    </message>
    <message>
        <source>添加目标机型</source>
        <translation>Add targets</translation>
    </message>
    <message>
        <source>删除目标机型 %1</source>
        <translation>Remove target %1</translation>
    </message>
    <message>
        <source>“%1”不是预处理符号：以字母开头，其后只能有字母、数字和 _ - + . \ / ; :，也不能是 true 或 false。</source>
        <translation>“%1” is not a preprocessor symbol: it starts with a letter, followed only by letters, digits and _ - + . \ / ; :, and is not true or false.</translation>
    </message>
    <message>
        <source>修改预处理符号</source>
        <translation>Change symbol</translation>
    </message>
    <message>
        <source>位置要是 -32768 到 32767 的整数。</source>
        <translation>A position is a whole number from -32768 to 32767.</translation>
    </message>
    <message>
        <source>请先在表中选定一张图片。</source>
        <translation>Select a picture in the table first.</translation>
    </message>
    <message>
        <source>图片文件缺失或无法识别：%1</source>
        <translation>Picture file missing or not recognised: %1</translation>
    </message>
    <message>
        <source>%1，未指定：%2</source>
        <translation>%1, not set: %2</translation>
    </message>
</context>
</TS>
