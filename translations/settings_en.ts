<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutPage</name>
    <message>
        <source>  对于本修改器中的单位中文名称、建筑中文名称是收集网上的翻译而来。<byte value="xd"/>
<byte value="xd"/>
  对于武器列表的中文对照，我实在是找不到，所以就按照兵种类型，弄了几个。正确性不保证！如果某位仁兄能够提供的话，在下将十分感谢！<byte value="xd"/>
<byte value="xd"/>
  如果发现错误翻译请指正，联系方法见下方。<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>  The Chinese names of units and buildings were collected from translations found online.<byte value="xd"/>
<byte value="xd"/>
  The weapon names were made up by unit type, without guarantee. Better ones are most welcome!<byte value="xd"/>
<byte value="xd"/>
  Please report wrong translations (contacts below).<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>腾讯QQ</source>
        <translation>Tencent QQ</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>金钱最小数值：</source>
        <translation>Min money:</translation>
    </message>
    <message>
        <source>金钱最大数值：</source>
        <translation>Max money:</translation>
    </message>
    <message>
        <source>初始部队数量：</source>
        <translation>Start units:</translation>
    </message>
    <message>
        <source>闪电风暴时间：</source>
        <translation>Lightning:</translation>
    </message>
    <message>
        <source>时空传送时间：</source>
        <translation>Chronosphere:</translation>
    </message>
    <message>
        <source>基因突变时间：</source>
        <translation>Gen. Mutator:</translation>
    </message>
    <message>
        <source>地图宝箱数量：</source>
        <translation>Map crates:</translation>
    </message>
    <message>
        <source>宝箱获得金钱：</source>
        <translation>Crate money:</translation>
    </message>
    <message>
        <source>单位建造时间：</source>
        <translation>Build time:</translation>
    </message>
    <message>
        <source>核弹发射时间：</source>
        <translation>Nuke:</translation>
    </message>
    <message>
        <source>铁幕装置时间：</source>
        <translation>Iron Curtain:</translation>
    </message>
    <message>
        <source>心灵控制时间：</source>
        <translation>Dominator:</translation>
    </message>
    <message>
        <source>保存修改</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件中两值不同：%1 / %2</source>
        <translation>File has two values: %1 / %2</translation>
    </message>
    <message>
        <source>%1=%2，%3=%4
保存时两项都写为框中的值。</source>
        <translation>%1=%2, %3=%4
A save writes the box&apos;s value to both.</translation>
    </message>
    <message>
        <source>没有修改，文件未改动。</source>
        <translation>Nothing changed; the file is untouched.</translation>
    </message>
    <message>
        <source>金钱数不能低于‘1’，也最好不要超过‘50000’<byte value="xd"/>
<byte value="xd"/>
否则数据有可能溢出。<byte value="xd"/>
<byte value="xd"/>
是否确定修改？</source>
        <translation>Money must not be below &apos;1&apos; and had better not exceed &apos;50000&apos;,<byte value="xd"/>
<byte value="xd"/>
or the value may overflow.<byte value="xd"/>
<byte value="xd"/>
Change it anyway?</translation>
    </message>
    <message>
        <source>修改中止！<byte value="xd"/>
<byte value="xd"/>
请修改错误内容！</source>
        <translation>Change cancelled!<byte value="xd"/>
<byte value="xd"/>
Please correct the wrong values!</translation>
    </message>
</context>
<context>
    <name>ParadropPage</name>
    <message>
        <source>兵种没有选择！</source>
        <translation>No unit chosen!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>盟军</source>
        <translation>Allies</translation>
    </message>
    <message>
        <source>美军</source>
        <translation>America</translation>
    </message>
    <message>
        <source>苏军</source>
        <translation>Soviets</translation>
    </message>
    <message>
        <source>尤里(好像没作用)</source>
        <translation>Yuri (seems to have no effect)</translation>
    </message>
    <message>
        <source>尤里</source>
        <translation>Yuri</translation>
    </message>
    <message>
        <source>&lt;空的&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
    <message>
        <source>盟军伞兵空降时间：</source>
        <translation>Allied paradrop:</translation>
    </message>
    <message>
        <source>苏军伞兵空降时间：</source>
        <translation>Soviet paradrop:</translation>
    </message>
    <message>
        <source>伞兵空降国家：</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>伞兵空降兵种：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>投放兵种数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>兵种类型</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>兵种数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>保存修改</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>对于%1的修改还没有保存！<byte value="xd"/>
<byte value="xd"/>
是否取消对其修改？</source>
        <translation>The changes to %1 are not saved!<byte value="xd"/>
<byte value="xd"/>
Discard them?</translation>
    </message>
    <message>
        <source>取消对%1的修改？</source>
        <translation>Discard the changes to %1?</translation>
    </message>
    <message>
        <source>单位数量不能为0</source>
        <translation>The count cannot be 0</translation>
    </message>
    <message>
        <source>存在的兵种项目！<byte value="xd"/>
<byte value="xd"/>
请选择其他兵种或修改该兵种！</source>
        <translation>The unit is already in the list!<byte value="xd"/>
<byte value="xd"/>
Choose another unit or change its row!</translation>
    </message>
    <message>
        <source>兵种数量不能为空或者为0！</source>
        <translation>The count cannot be empty or 0!</translation>
    </message>
    <message>
        <source>是否要删除%1这个单位？</source>
        <translation>Delete the unit %1?</translation>
    </message>
    <message>
        <source>删除%1成功！</source>
        <translation>%1 deleted!</translation>
    </message>
    <message>
        <source>存在空的兵种项目！<byte value="xd"/>
<byte value="xd"/>
请检查...</source>
        <translation>A row has no unit!<byte value="xd"/>
<byte value="xd"/>
Please check...</translation>
    </message>
    <message>
        <source>存在空的兵种数量！<byte value="xd"/>
<byte value="xd"/>
请检查...</source>
        <translation>A row has no count!<byte value="xd"/>
<byte value="xd"/>
Please check...</translation>
    </message>
</context>
<context>
    <name>qm::SettingsWindow</name>
    <message>
        <source>您确定不保存修改就关闭本窗口吗？</source>
        <translation>Close this window without saving the changes?</translation>
    </message>
    <message>
        <source>关闭？</source>
        <translation>Close?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改成功！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>成功！</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>伞兵设置</source>
        <translation>Paradrops</translation>
    </message>
    <message>
        <source>关于程序</source>
        <translation>About</translation>
    </message>
</context>
</TS>
