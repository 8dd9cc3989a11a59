<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>qm::NewUnitWindow</name>
    <message>
        <source>请选择单位外观...</source>
        <translation>Choose the unit&apos;s look...</translation>
    </message>
    <message>
        <source>游戏字符串表中已有标签“%1”，游戏中显示为“%2”。</source>
        <translation>The game&apos;s string table already has the label &quot;%1&quot;; the game shows &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>游戏文件夹中没有可写入的字符串表，游戏会把该单位的名字显示为“MISSING:%1”，直到 mod 的字符串表中加入标签“%1”。</source>
        <translation>The game folder has no string table that can be written: the game will show the unit&apos;s name as &quot;MISSING:%1&quot; until the mod&apos;s string table has the label &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>无法在字符串表 %1 中加入标签“%2”（%3），游戏会把该单位的名字显示为“MISSING:%2”。</source>
        <translation>Could not add the label &quot;%2&quot; to the string table %1 (%3): the game will show the unit&apos;s name as &quot;MISSING:%2&quot;.</translation>
    </message>
    <message>
        <source>已在字符串表 %1 中加入标签“%2”，游戏中该单位名为“%3”。</source>
        <translation>Added the label &quot;%2&quot; to the string table %1: the unit&apos;s name in the game is &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>新单位设置</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>单位类型</source>
        <translation>Unit type</translation>
    </message>
    <message>
        <source>步兵单位</source>
        <translation>Infantry</translation>
    </message>
    <message>
        <source>车辆单位</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>船只单位</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>飞行单位</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>建筑设施</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>(不推荐)</source>
        <translation>(avoid)</translation>
    </message>
    <message>
        <source>单位名称：</source>
        <translation>Unit ID:</translation>
    </message>
    <message>
        <source>必须为英文或数字</source>
        <translation>A-Z, 0-9, _ only</translation>
    </message>
    <message>
        <source>显示在游戏中的名称。</source>
        <translation>Shown in the game.</translation>
    </message>
    <message>
        <source>单位外观：</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>移动方式：</source>
        <translation>Motion:</translation>
    </message>
    <message>
        <source>步行</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>飞行</source>
        <translation>Fly</translation>
    </message>
    <message>
        <source>超时空传送</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>水陆两栖</source>
        <translation>Amphibious</translation>
    </message>
    <message>
        <source>航行(只能用于船只)</source>
        <translation>Sail (ships only)</translation>
    </message>
    <message>
        <source>单位图标</source>
        <translation>Cameo</translation>
    </message>
    <message>
        <source>生成单位</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>取消退出</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>单位名称必须为英文或数字！</source>
        <translation>The unit ID must be English letters or digits!</translation>
    </message>
    <message>
        <source>存在的单位名称！</source>
        <translation>This unit ID already exists!</translation>
    </message>
    <message>
        <source>请先选择单位外观！<byte value="xd"/>
<byte value="xd"/>
新单位将使用所选单位的外观。</source>
        <translation>Choose the unit&apos;s look first!<byte value="xd"/>
<byte value="xd"/>
The new unit takes the look of the chosen unit.</translation>
    </message>
    <message>
        <source>生成失败！</source>
        <translation>Creating the unit failed!</translation>
    </message>
    <message>
        <source>您必须对新建的单位做修改，否则该单位不能被使用！<byte value="xd"/>
<byte value="xd"/>
是否现在修改？！<byte value="xd"/>
<byte value="xd"/>
新建的单位将出现在单位列表的最下面！！！</source>
        <translation>You must edit the new unit before it can be used!<byte value="xd"/>
<byte value="xd"/>
Edit it now?<byte value="xd"/>
<byte value="xd"/>
The new unit is at the bottom of the unit list!</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
