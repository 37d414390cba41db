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
</TS>
