<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
