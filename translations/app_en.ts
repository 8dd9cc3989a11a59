<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>qm::GameDirWindow</name>
    <message>
        <source>全部可用类型 (Rules.ini Rulesmd.ini);;红警2 (Rules.ini);;尤里的复仇 (Rulesmd.ini)</source>
        <translation>All rules files (Rules.ini Rulesmd.ini);;Red Alert 2 (Rules.ini);;Yuri&apos;s Revenge (Rulesmd.ini)</translation>
    </message>
    <message>
        <source>请选择游戏目录：</source>
        <translation>Choose the game folder:</translation>
    </message>
    <message>
        <source>请选择游戏配置文件：</source>
        <translation>Rules file:</translation>
    </message>
    <message>
        <source>请选择配置文件...</source>
        <translation>Choose a rules file...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>设定游戏目录！</source>
        <translation>Set the game folder</translation>
    </message>
    <message>
        <source>选择配置文件！</source>
        <translation>Choose a rules file</translation>
    </message>
    <message>
        <source>红色警戒2</source>
        <translation>Red Alert 2</translation>
    </message>
    <message>
        <source>尤里的复仇</source>
        <translation>Yuri&apos;s Revenge</translation>
    </message>
    <message>
        <source>请选择[红色警戒2]游戏目录！</source>
        <translation>Choose the [Red Alert 2] game folder</translation>
    </message>
    <message>
        <source>游戏目录没有被选择！</source>
        <translation>No game folder chosen!</translation>
    </message>
    <message>
        <source>您选择的并不是〖红色警戒2〗游戏目录，或者您的游戏文件被损坏！</source>
        <translation>The folder you chose is not a Red Alert 2 game folder, or your game files are damaged!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>游戏配置文件没有被选择！</source>
        <translation>No rules file chosen!</translation>
    </message>
    <message>
        <source>您选择的文件不是规则文件！<byte value="xd"/>
<byte value="xd"/>
它不是文本文件（可能是程序或图片），请重新选择！</source>
        <translation>The file you chose is not a rules file!<byte value="xd"/>
<byte value="xd"/>
It is not a text file (perhaps a program or a picture). Please choose another one!</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>您选择的并不是正确的配置文件！<byte value="xd"/>
<byte value="xd"/>
请重新选择！</source>
        <translation>The file you chose is not a valid rules file!<byte value="xd"/>
<byte value="xd"/>
Please choose again!</translation>
    </message>
</context>
<context>
    <name>qm::StartWindow</name>
    <message>
        <source>● 已存在配置文件</source>
        <translation>● File exists</translation>
    </message>
    <message>
        <source>新建配置</source>
        <translation>New rules file</translation>
    </message>
    <message>
        <source>修改配置</source>
        <translation>Edit rules file</translation>
    </message>
    <message>
        <source>设定游戏目录</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请选择您要创建的配置版本！</source>
        <translation>Create a rules file for:</translation>
    </message>
    <message>
        <source>红色警戒2</source>
        <translation>Red Alert 2</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>尤里的复仇</source>
        <translation>Yuri&apos;s Revenge</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>作者：</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Velmora · 反馈请到项目主页</source>
        <translation>Velmora · feedback: project page</translation>
    </message>
    <message>
        <source>确定要删除%1吗？<byte value="xd"/>
<byte value="xd"/>
删除后无法恢复！</source>
        <translation>Delete %1?<byte value="xd"/>
<byte value="xd"/>
This cannot be undone!</translation>
    </message>
    <message>
        <source>文件已经存在，是否打开修改？<byte value="xd"/>
<byte value="xd"/>
选择&apos;否&apos;将覆盖原有文件！</source>
        <translation>The file already exists. Open it for editing?<byte value="xd"/>
<byte value="xd"/>
Choose &apos;No&apos; to overwrite the existing file!</translation>
    </message>
    <message>
        <source>文件创建失败！<byte value="xd"/>
<byte value="xd"/>
请检查游戏目录是否存在并且可写。</source>
        <translation>The file could not be created!<byte value="xd"/>
<byte value="xd"/>
Check that the game folder exists and can be written to.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件已创建，将打开修改界面！</source>
        <translation>File created; the editor opens now!</translation>
    </message>
    <message>
        <source>您确定要退出本修改器吗？</source>
        <translation>Are you sure you want to quit the editor?</translation>
    </message>
</context>
</TS>
