<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
    <name>QtFileWriter</name>
    <message>
        <source>无法写入“%1”：%2。</source>
        <translation>Cannot write “%1”: %2.</translation>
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
</TS>
