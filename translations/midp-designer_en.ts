<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</context>
<context>
    <name>DatabaseProgress</name>
    <message>
        <source>正在读取机型库…</source>
        <translation>Reading the device database…</translation>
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
    <name>ProgressWait</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
</TS>
