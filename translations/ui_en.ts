<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CameoSource</name>
    <message>
        <source>图标来源</source>
        <translation>Cameo source</translation>
    </message>
    <message>
        <source>游戏文件</source>
        <translation>Game files</translation>
    </message>
    <message>
        <source>内置图片</source>
        <translation>Built-in pictures</translation>
    </message>
    <message>
        <source>右键选择图标来源</source>
        <translation>Right-click to choose the cameo source</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>信息：</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>WindowHelpers</name>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>没有写入该文件的权限</source>
        <translation>no permission to write the file</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>该文件夹不能写入</source>
        <translation>the folder cannot be written to</translation>
    </message>
    <message>
        <source>不是规则文件</source>
        <translation>not a rules file</translation>
    </message>
    <message>
        <source>无法先备份该文件（quillmere-backups），文件没有改动。</source>
        <translation>The file could not be backed up first (quillmere-backups); it was not changed.</translation>
    </message>
    <message>
        <source>另一个程序正在写入该文件，请稍后再试。</source>
        <translation>Another program is writing the file; please try again later.</translation>
    </message>
    <message>
        <source>该文件刚被另一个程序修改过，本次没有写入。</source>
        <translation>Another program has just changed the file; nothing was written.</translation>
    </message>
    <message>
        <source>原因：%1。</source>
        <translation>Reason: %1.</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Could not write the rules file: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
