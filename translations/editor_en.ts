<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AbilitiesPanel</name>
    <message>
        <source>游戏开始就拥有</source>
        <translation>Starting unit</translation>
    </message>
    <message>
        <source>自动恢复生命</source>
        <translation>Self-healing</translation>
    </message>
    <message>
        <source>可以进入建筑</source>
        <translation>Can garrison</translation>
    </message>
    <message>
        <source>可以展开</source>
        <translation>Can deploy</translation>
    </message>
    <message>
        <source>展开后可以射击</source>
        <translation>Fires deployed</translation>
    </message>
    <message>
        <source>可以爆破建筑</source>
        <translation>Plants C4</translation>
    </message>
    <message>
        <source>不受尤里控制</source>
        <translation>Immune to Yuri</translation>
    </message>
    <message>
        <source>可以变身</source>
        <translation>Can disguise</translation>
    </message>
    <message>
        <source>长时间变身</source>
        <translation>Perma-disguise</translation>
    </message>
    <message>
        <source>不能被碾压</source>
        <translation>Uncrushable</translation>
    </message>
    <message>
        <source>死亡后爆炸</source>
        <translation>Explodes on death</translation>
    </message>
    <message>
        <source>可以从宝箱获得</source>
        <translation>Crate goodie</translation>
    </message>
    <message>
        <source>可以碾压步兵</source>
        <translation>Crushes infantry</translation>
    </message>
    <message>
        <source>车船可变身成为</source>
        <translation>Deploys into:</translation>
    </message>
    <message>
        <source>允许敌人建造</source>
        <translation>AI can build</translation>
    </message>
    <message>
        <source>建筑可变身成为</source>
        <translation>Undeploys into:</translation>
    </message>
</context>
<context>
    <name>OwnersPanel</name>
    <message>
        <source>拥有国家</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>法国</source>
        <translation>FRA</translation>
    </message>
    <message>
        <source>英国</source>
        <translation>GBR</translation>
    </message>
    <message>
        <source>德国</source>
        <translation>GER</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>KOR</translation>
    </message>
    <message>
        <source>苏联</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>古巴</source>
        <translation>CUB</translation>
    </message>
    <message>
        <source>伊拉克</source>
        <translation>IRQ</translation>
    </message>
    <message>
        <source>利比亚</source>
        <translation>LBY</translation>
    </message>
    <message>
        <source>尤里</source>
        <translation>Yuri</translation>
    </message>
    <message>
        <source>其他国家信息...</source>
        <translation>Others...</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>China-中国</source>
        <translation>China-China</translation>
    </message>
</context>
<context>
    <name>PrerequisitesPanel</name>
    <message>
        <source>生产前提：</source>
        <translation>Prereqs:</translation>
    </message>
    <message>
        <source>前提单位：</source>
        <translation>Building:</translation>
    </message>
    <message>
        <source>增加该前提</source>
        <translation>Add prerequisite</translation>
    </message>
    <message>
        <source>选择要删除的...</source>
        <translation>Pick to delete...</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>前提因数不能为空！</source>
        <translation>Choose a prerequisite first!</translation>
    </message>
    <message>
        <source>已存在的项目！</source>
        <translation>This prerequisite is already there!</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>您确定删除%1这项前提吗？</source>
        <translation>Delete the prerequisite %1?</translation>
    </message>
    <message>
        <source>删除成功！</source>
        <translation>Deleted!</translation>
    </message>
</context>
<context>
    <name>UnitFormPanel</name>
    <message>
        <source>生产成本：</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <source>单位生命：</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>移动速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>视野范围：</source>
        <translation>Sight:</translation>
    </message>
    <message>
        <source>占位大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>装载容量：</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>是否可以移动攻击</source>
        <translation>Move and fire</translation>
    </message>
    <message>
        <source>限制制造量：</source>
        <translation>Build limit:</translation>
    </message>
    <message>
        <source>主要武器：</source>
        <translation>Primary:</translation>
    </message>
    <message>
        <source>辅助武器：</source>
        <translation>Secondary:</translation>
    </message>
    <message>
        <source>升级武器：</source>
        <translation>Elite:</translation>
    </message>
    <message>
        <source>死亡武器：</source>
        <translation>On death:</translation>
    </message>
    <message>
        <source>None-无</source>
        <translation>None-(none)</translation>
    </message>
    <message>
        <source>装甲类型：</source>
        <translation>Armor:</translation>
    </message>
    <message>
        <source>none-无盔甲</source>
        <translation>none-No armor</translation>
    </message>
    <message>
        <source>wood-木甲</source>
        <translation>wood-Wood</translation>
    </message>
    <message>
        <source>flak-英雄盔甲</source>
        <translation>flak-Flak</translation>
    </message>
    <message>
        <source>light-轻型装甲</source>
        <translation>light-Light armor</translation>
    </message>
    <message>
        <source>medium-中型装甲</source>
        <translation>medium-Medium armor</translation>
    </message>
    <message>
        <source>Plate-重型盔甲</source>
        <translation>Plate-Plate armor</translation>
    </message>
    <message>
        <source>heavy-重型装甲</source>
        <translation>heavy-Heavy armor</translation>
    </message>
    <message>
        <source>steel-钢盔</source>
        <translation>steel-Steel</translation>
    </message>
    <message>
        <source>special_1-特殊装甲1</source>
        <translation>special_1-Special 1</translation>
    </message>
    <message>
        <source>special_2-特殊装甲2</source>
        <translation>special_2-Special 2</translation>
    </message>
    <message>
        <source>科技等级：</source>
        <translation>Tech level:</translation>
    </message>
    <message>
        <source>1(建议)</source>
        <translation>1 (suggested)</translation>
    </message>
    <message>
        <source>-1(不可建造)</source>
        <translation>-1 (not buildable)</translation>
    </message>
    <message>
        <source>仅谁拥有：</source>
        <translation>Only for:</translation>
    </message>
    <message>
        <source>不设定-None</source>
        <translation>Not set-None</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>保存该单位的修改</source>
        <translation>Save this unit</translation>
    </message>
    <message>
        <source>建筑耗电：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>建筑距离：</source>
        <translation>Adjacent:</translation>
    </message>
    <message>
        <source>规则文件中单位 %1 的这些键在载入之后已被改动：%2<byte value="xd"/>
<byte value="xd"/>
保存会用表单中的值覆盖文件中的新值。是否覆盖？</source>
        <translation>These keys of unit %1 changed in the rules file after it was loaded: %2<byte value="xd"/>
<byte value="xd"/>
Saving writes the form&apos;s values over the file&apos;s new ones. Overwrite?</translation>
    </message>
    <message>
        <source>没有保存 %1：文件中的新值保留，表单中的修改还在。</source>
        <translation>%1 not saved: the file keeps its new values; your edits are still in the form.</translation>
    </message>
    <message>
        <source>%1 没有改动，文件未写入。</source>
        <translation>%1 has no changes; the file was not written.</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>没有保存 %1：写入失败，表单中的修改还在。</source>
        <translation>%1 not saved: the write failed; your edits are still in the form.</translation>
    </message>
    <message>
        <source>当前单位的修改还没有保存！<byte value="xd"/>
<byte value="xd"/>
规则文件在载入该单位之后有了改动（另一个程序或窗口）。保存只写入您修改过的键，文件中的其他改动会保留。<byte value="xd"/>
<byte value="xd"/>
是否保存？</source>
        <translation>The changes to this unit are not saved!<byte value="xd"/>
<byte value="xd"/>
The rules file changed after the unit was loaded (another program or window). Saving writes only the keys you changed; the other changes in the file are kept.<byte value="xd"/>
<byte value="xd"/>
Save them?</translation>
    </message>
    <message>
        <source>当前单位的修改还没有保存！<byte value="xd"/>
<byte value="xd"/>
是否保存？</source>
        <translation>The changes to this unit are not saved!<byte value="xd"/>
<byte value="xd"/>
Save them?</translation>
    </message>
    <message numerus="yes">
        <source>已保存 %1：写入 %n 个键。规则文件在载入之后的其他改动已保留。</source>
        <translation>
            <numerusform>Saved %1: %n key written. Other changes made to the rules file since the load are kept.</numerusform>
            <numerusform>Saved %1: %n keys written. Other changes made to the rules file since the load are kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已保存 %1：写入 %n 个键。</source>
        <translation>
            <numerusform>Saved %1: %n key written.</numerusform>
            <numerusform>Saved %1: %n keys written.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有保存 %1：写入失败。</source>
        <translation>%1 not saved: the write failed.</translation>
    </message>
</context>
<context>
    <name>qm::CheckWindow</name>
    <message>
        <source>检查配置</source>
        <translation>Check rules</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>无法读取配置文件</source>
        <translation>Cannot read the rules file</translation>
    </message>
    <message>
        <source>没有发现问题</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>共发现 %1 个问题（%2 种），双击单位的问题可以打开该单位</source>
        <translation>%1 problems of %2 kinds; double-click a unit&apos;s row to open it</translation>
    </message>
</context>
<context>
    <name>qm::EditorWindow</name>
    <message>
        <source>跳过了损坏的游戏文件：%1 等 %2 个</source>
        <translation>Skipped broken game files: %1 and others (%2 in all)</translation>
    </message>
    <message>
        <source>跳过了损坏的游戏文件：%1</source>
        <translation>Skipped a broken game file: %1</translation>
    </message>
    <message>
        <source>全部键</source>
        <translation>All keys</translation>
    </message>
    <message>
        <source>新增单位</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>步兵单位</source>
        <translation>Infantry</translation>
    </message>
    <message>
        <source>车船单位</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>飞行单位</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>建筑设置</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>伞兵修改</source>
        <translation>Paradrop</translation>
    </message>
    <message>
        <source>游戏目录</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>新单位</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>建筑单位</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>恢复备份...</source>
        <translation>Restore backup...</translation>
    </message>
    <message>
        <source>检查配置...</source>
        <translation>Check rules...</translation>
    </message>
    <message>
        <source>搜索 ID 或名称</source>
        <translation>Search ID or name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>您真的要关闭『Quillmere』吗？</source>
        <translation>Do you really want to close Quillmere?</translation>
    </message>
</context>
<context>
    <name>qm::KeyTablePage</name>
    <message>
        <source>重复（不生效）</source>
        <translation>Duplicate (ignored)</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>新键名</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>添加键</source>
        <translation>Add key</translation>
    </message>
    <message>
        <source>删除键</source>
        <translation>Delete key</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>（规则文件中没有这个段落）</source>
        <translation>  (no such section in the rules file)</translation>
    </message>
    <message>
        <source>    （第 %1 行）</source>
        <translation>    (line %1)</translation>
    </message>
    <message>
        <source>双击或右键打开段落 %1</source>
        <translation>Double-click or right-click to open section %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>重复（不生效）：程序读第 %1 行。</source>
        <translation>Duplicate (ignored): the game reads line %1.</translation>
    </message>
    <message>
        <source>重复段落（不生效）：程序只读第 %1 行的段落，其中没有这个键。</source>
        <translation>Duplicate section (ignored): the game reads only the section at line %1, which lacks this key.</translation>
    </message>
    <message>
        <source>（新增，未保存）</source>
        <translation>(added, not saved)</translation>
    </message>
    <message>
        <source>新</source>
        <translation>new</translation>
    </message>
    <message>
        <source>请输入键名。</source>
        <translation>Enter a key name.</translation>
    </message>
    <message>
        <source>键名不能含有“=”或“[”，也不能以“;”开头。</source>
        <translation>A key name cannot hold &quot;=&quot; or &quot;[&quot;, nor start with &quot;;&quot;.</translation>
    </message>
    <message>
        <source>键名和值不能含有换行。</source>
        <translation>Key names and values cannot hold line breaks.</translation>
    </message>
    <message>
        <source>键名或值含有不能写入文件的字符。</source>
        <translation>The key name or value holds characters the file cannot store.</translation>
    </message>
    <message>
        <source>%1没有做任何修改。</source>
        <translation>%1 Nothing was changed.</translation>
    </message>
    <message>
        <source>（第 %1 行）</source>
        <translation> (line %1)</translation>
    </message>
    <message>
        <source>（刚添加，未保存）</source>
        <translation> (just added, not saved)</translation>
    </message>
    <message>
        <source>段落 [%1] 中已经有键 %2%3，不能再添加。要修改它，请编辑它的值。</source>
        <translation>Section [%1] already has the key %2%3; it cannot be added again. To change it, edit its value.</translation>
    </message>
    <message>
        <source>已添加键 %1，按“保存”写入文件。</source>
        <translation>Added key %1; press &quot;Save&quot; to write it to the file.</translation>
    </message>
    <message>
        <source>请先选择要删除的键。</source>
        <translation>Select the key to delete first.</translation>
    </message>
    <message>
        <source>这一行是重复的键，程序不读它，不能在这里删除。</source>
        <translation>This row is a duplicate key the game does not read; it cannot be deleted here.</translation>
    </message>
    <message>
        <source>确定要删除键 %1 吗？</source>
        <translation>Delete the key %1?</translation>
    </message>
    <message>
        <source>已删除键 %1，按“保存”写入文件。</source>
        <translation>Deleted key %1; press &quot;Save&quot; to write the change to the file.</translation>
    </message>
    <message>
        <source>打开段落 %1</source>
        <translation>Open section %1</translation>
    </message>
    <message>
        <source>没有改动，文件未写入。</source>
        <translation>No changes; the file was not written.</translation>
    </message>
    <message>
        <source>段落 [%1] 已不在规则文件中（可能被另一个程序删除），没有写入任何键。</source>
        <translation>Section [%1] is no longer in the rules file (another program may have deleted it); no key was written.</translation>
    </message>
    <message>
        <source>规则文件中这些键在表格显示之后已被改动（另一个程序或窗口）：%1<byte value="xd"/>
<byte value="xd"/>
保存会用表格中的值覆盖文件中的新值。是否覆盖？</source>
        <translation>These keys changed in the rules file after the table showed them (another program or window): %1<byte value="xd"/>
<byte value="xd"/>
Saving writes the table&apos;s values over the file&apos;s new ones. Overwrite?</translation>
    </message>
    <message>
        <source>没有保存：文件中的新值保留，表格中的修改还在。</source>
        <translation>Not saved: the file keeps its new values; your edits are still in the table.</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>没有保存：写入失败，表格中的修改还在。</source>
        <translation>Not saved: the write failed; your edits are still in the table.</translation>
    </message>
    <message numerus="yes">
        <source>已保存：写入 %n 个键。</source>
        <translation>
            <numerusform>Saved: %n key written.</numerusform>
            <numerusform>Saved: %n keys written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::RestoreWindow</name>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>请选择要恢复的备份（最新的在前）：</source>
        <translation>Choose the backup to restore (newest first):</translation>
    </message>
    <message>
        <source>备份时间</source>
        <translation>Backup time</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还没有备份：每次运行第一次保存前会自动备份。</source>
        <translation>No backups yet: one is made before the first save of each run.</translation>
    </message>
    <message>
        <source>备份保存在配置文件旁的 %1 文件夹中。</source>
        <translation>Backups are kept in the %1 folder beside the rules file.</translation>
    </message>
    <message>
        <source>确定要用 %1 的备份替换现在的配置文件吗？<byte value="xd"/>
<byte value="xd"/>
现在的配置文件会先另存为一个备份。</source>
        <translation>Replace the current rules file with the backup of %1?<byte value="xd"/>
<byte value="xd"/>
The current rules file is first kept as a backup.</translation>
    </message>
    <message>
        <source>恢复失败！<byte value="xd"/>
<byte value="xd"/>
无法读取备份，或无法写入配置文件：%1<byte value="xd"/>
配置文件没有被改动。</source>
        <translation>Restore failed!<byte value="xd"/>
<byte value="xd"/>
Could not read the backup or write the rules file: %1<byte value="xd"/>
The rules file was not changed.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Restored!</translation>
    </message>
    <message>
        <source>成功！</source>
        <translation>Success!</translation>
    </message>
</context>
<context>
    <name>qm::WaitWindow</name>
    <message>
        <source>请稍等...</source>
        <translation>Please wait...</translation>
    </message>
</context>
</TS>
