<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>KeyDescriptions</name>
    <message>
        <source>游戏里显示的名称在字符串表中的标签，如 Name:HTNK</source>
        <translation>String table label of the name shown in the game, e.g. Name:HTNK</translation>
    </message>
    <message>
        <source>单位的英文名称，多用于规则文件内部辨认</source>
        <translation>The unit&apos;s English name, mostly used to tell it apart inside the rules file</translation>
    </message>
    <message>
        <source>使用的图像：美术文件里的段落名或图像文件名</source>
        <translation>The image used: a section of the art file or an image file name</translation>
    </message>
    <message>
        <source>生命值：满血时能承受的伤害</source>
        <translation>Strength: the damage it takes at full health</translation>
    </message>
    <message>
        <source>单位类别（如 Soldier、AFV、AirPower），电脑 AI 据此判断用途</source>
        <translation>Unit category (e.g. Soldier, AFV, AirPower); the computer AI judges its use by it</translation>
    </message>
    <message>
        <source>护甲类型（如 none、flak、light、heavy、concrete），决定各种弹头对它的伤害比例</source>
        <translation>Armor type (e.g. none, flak, light, heavy, concrete): how much damage each warhead does to it</translation>
    </message>
    <message>
        <source>科技等级：-1 表示不能建造，不超过当局允许的科技等级才能建造</source>
        <translation>Tech level: -1 cannot be built; built only up to the tech level the game allows</translation>
    </message>
    <message>
        <source>造价（金钱）</source>
        <translation>Cost (money)</translation>
    </message>
    <message>
        <source>被卖掉或送进部队回收厂时返还的钱</source>
        <translation>Money refunded when it is sold or recycled in the Grinder</translation>
    </message>
    <message>
        <source>被摧毁时对方得到的分数和经验</source>
        <translation>Score and experience the enemy gets for destroying it</translation>
    </message>
    <message>
        <source>可以建造它的国家，用逗号分开</source>
        <translation>Countries that can build it, separated by commas</translation>
    </message>
    <message>
        <source>只有这些国家才能建造</source>
        <translation>Only these countries can build it</translation>
    </message>
    <message>
        <source>这些国家不能建造</source>
        <translation>These countries cannot build it</translation>
    </message>
    <message>
        <source>建造它之前必须拥有的建筑</source>
        <translation>Buildings needed before it can be built</translation>
    </message>
    <message>
        <source>拥有其中任意一个建筑时，不满足前提也能建造</source>
        <translation>Owning any one of these buildings allows building it without the prerequisites</translation>
    </message>
    <message>
        <source>同时最多能拥有几个</source>
        <translation>How many can be owned at once</translation>
    </message>
    <message>
        <source>建造时间的倍数，越大造得越慢</source>
        <translation>Build time multiplier; larger builds slower</translation>
    </message>
    <message>
        <source>视野范围（格）</source>
        <translation>Sight range (cells)</translation>
    </message>
    <message>
        <source>速度：单位的移动速度；在武器段落里是弹丸的飞行速度</source>
        <translation>Speed: how fast the unit moves; in a weapon section, the speed of its projectile</translation>
    </message>
    <message>
        <source>转向速度：单位或炮塔转身的快慢；在抛射体段落里是导弹追踪时转弯的快慢</source>
        <translation>Rate of turn: how fast the unit or turret turns; in a projectile section, how fast a homing missile turns</translation>
    </message>
    <message>
        <source>主武器</source>
        <translation>Primary weapon</translation>
    </message>
    <message>
        <source>副武器</source>
        <translation>Secondary weapon</translation>
    </message>
    <message>
        <source>升为精英后的主武器</source>
        <translation>Primary weapon once elite</translation>
    </message>
    <message>
        <source>升为精英后的副武器</source>
        <translation>Secondary weapon once elite</translation>
    </message>
    <message>
        <source>步兵进驻建筑后使用的武器</source>
        <translation>Weapon used by infantry garrisoned in a building</translation>
    </message>
    <message>
        <source>精英步兵进驻建筑后使用的武器</source>
        <translation>Weapon used by elite infantry garrisoned in a building</translation>
    </message>
    <message>
        <source>被摧毁时引爆的武器</source>
        <translation>Weapon set off when it is destroyed</translation>
    </message>
    <message>
        <source>能碾压步兵</source>
        <translation>Can crush infantry</translation>
    </message>
    <message>
        <source>会被车辆碾压</source>
        <translation>Can be crushed by vehicles</translation>
    </message>
    <message>
        <source>能碾压车辆（如战斗要塞）</source>
        <translation>Can crush vehicles (e.g. Battle Fortress)</translation>
    </message>
    <message>
        <source>不会被能碾压车辆的单位压扁</source>
        <translation>Cannot be crushed by units that crush vehicles</translation>
    </message>
    <message>
        <source>有能独立转动的炮塔</source>
        <translation>Has a turret that turns on its own</translation>
    </message>
    <message>
        <source>能搭载的乘客数</source>
        <translation>Number of passengers it can carry</translation>
    </message>
    <message>
        <source>能搭载的乘客的最大体积</source>
        <translation>Largest size of passenger it can carry</translation>
    </message>
    <message>
        <source>自身的体积，决定上运输工具时占几个位置</source>
        <translation>Its own size: how many places it takes in a transport</translation>
    </message>
    <message>
        <source>能积累经验升级为老兵和精英</source>
        <translation>Gains experience and becomes veteran and elite</translation>
    </message>
    <message>
        <source>被摧毁时会爆炸，伤及周围</source>
        <translation>Explodes when destroyed, damaging what is around</translation>
    </message>
    <message>
        <source>能隐形</source>
        <translation>Can cloak</translation>
    </message>
    <message>
        <source>能发现附近隐形的单位</source>
        <translation>Detects cloaked units nearby</translation>
    </message>
    <message>
        <source>发现隐形单位的范围（格）</source>
        <translation>Range for detecting cloaked units (cells)</translation>
    </message>
    <message>
        <source>能慢慢自己恢复生命值</source>
        <translation>Slowly heals itself</translation>
    </message>
    <message>
        <source>不受任何伤害</source>
        <translation>Takes no damage at all</translation>
    </message>
    <message>
        <source>不会被心灵控制</source>
        <translation>Cannot be mind controlled</translation>
    </message>
    <message>
        <source>不受辐射伤害</source>
        <translation>Takes no radiation damage</translation>
    </message>
    <message>
        <source>能被疯狂伊文装上炸弹</source>
        <translation>Crazy Ivan can attach a bomb to it</translation>
    </message>
    <message>
        <source>能部署，切换成另一种形态</source>
        <translation>Can deploy into another form</translation>
    </message>
    <message>
        <source>部署后变成的建筑（如基地车变成建造场）</source>
        <translation>Building it deploys into (e.g. MCV into Construction Yard)</translation>
    </message>
    <message>
        <source>建筑收起后变回的单位</source>
        <translation>Unit the building turns back into when packed up</translation>
    </message>
    <message>
        <source>原地部署，部署后仍是这个单位</source>
        <translation>Deploys in place and stays the same unit</translation>
    </message>
    <message>
        <source>采矿车，会自己去采矿</source>
        <translation>Harvester: goes mining on its own</translation>
    </message>
    <message>
        <source>可以停靠的建筑（如采矿车的精炼厂、飞机的机场）</source>
        <translation>Buildings it can dock at (e.g. a harvester&apos;s refinery, an aircraft&apos;s airfield)</translation>
    </message>
    <message>
        <source>能瞬间传送（如超时空采矿车传回精炼厂）</source>
        <translation>Can teleport (e.g. Chrono Miner back to the refinery)</translation>
    </message>
    <message>
        <source>被摧毁时会跑出乘员</source>
        <translation>Crew run out when it is destroyed</translation>
    </message>
    <message>
        <source>升为老兵时获得的能力（如 FASTER、STRONGER）</source>
        <translation>Abilities gained at veteran (e.g. FASTER, STRONGER)</translation>
    </message>
    <message>
        <source>升为精英时获得的能力</source>
        <translation>Abilities gained at elite</translation>
    </message>
    <message>
        <source>多人游戏开局时可以作为初始部队</source>
        <translation>Can be a starting unit in multiplayer games</translation>
    </message>
    <message>
        <source>重量，越轻越容易被爆炸掀动</source>
        <translation>Weight; the lighter, the more explosions toss it</translation>
    </message>
    <message>
        <source>起步时逐渐加速，而不是一下达到全速</source>
        <translation>Speeds up gradually instead of starting at full speed</translation>
    </message>
    <message>
        <source>寻路时能走的区域（如 Normal、Water、Amphibious）</source>
        <translation>Areas pathfinding may use (e.g. Normal, Water, Amphibious)</translation>
    </message>
    <message>
        <source>在各种地形上的速度类型（如 Track、Wheel、Foot、Float）</source>
        <translation>Speed type on each terrain (e.g. Track, Wheel, Foot, Float)</translation>
    </message>
    <message>
        <source>运动方式（履带、步行、飞行、悬浮等）的编号</source>
        <translation>ID of the way it moves (tracks, walking, flying, hovering, ...)</translation>
    </message>
    <message>
        <source>海军单位，在船厂建造</source>
        <translation>Naval unit, built at the Naval Yard</translation>
    </message>
    <message>
        <source>选中时小格显示的内容（弹药、乘客、矿石等）</source>
        <translation>What the pips show when selected (ammo, passengers, ore, ...)</translation>
    </message>
    <message>
        <source>步兵坐在运输工具里时小格的颜色</source>
        <translation>Pip colour of infantry riding in a transport</translation>
    </message>
    <message>
        <source>弹药数，打完要回去补充</source>
        <translation>Ammo; it goes back to reload when empty</translation>
    </message>
    <message>
        <source>补充一发弹药所需的时间</source>
        <translation>Time to reload one round of ammo</translation>
    </message>
    <message>
        <source>原地警戒时能主动攻击的范围</source>
        <translation>Range in which it attacks on its own while guarding</translation>
    </message>
    <message>
        <source>对敌人的威胁值，电脑 AI 选择目标时参考</source>
        <translation>Threat it poses to enemies, for the computer AI&apos;s choice of targets</translation>
    </message>
    <message>
        <source>能识破伪装的间谍</source>
        <translation>Sees through disguised spies</translation>
    </message>
    <message>
        <source>边移动边开火</source>
        <translation>Fires while moving</translation>
    </message>
    <message>
        <source>不在敌人的雷达上显示</source>
        <translation>Not shown on the enemy&apos;s radar</translation>
    </message>
    <message>
        <source>玩家可以选中它</source>
        <translation>The player can select it</translation>
    </message>
    <message>
        <source>无关紧要的单位：被摧毁时没有播报</source>
        <translation>Insignificant unit: no announcement when it is destroyed</translation>
    </message>
    <message>
        <source>能开进坦克碉堡</source>
        <translation>Can enter a Tank Bunker</translation>
    </message>
    <message>
        <source>武器随乘客改变（如多功能步兵车）</source>
        <translation>Weapon changes with the passenger (e.g. IFV)</translation>
    </message>
    <message>
        <source>敞篷：乘客能在车里向外开火</source>
        <translation>Open-topped: passengers can fire out of it</translation>
    </message>
    <message>
        <source>太大，不能从桥下通过</source>
        <translation>Too big to pass under bridges</translation>
    </message>
    <message>
        <source>可能出现在工具箱里</source>
        <translation>May come out of a crate</translation>
    </message>
    <message>
        <source>被选中时说的话</source>
        <translation>What it says when selected</translation>
    </message>
    <message>
        <source>接到移动命令时说的话</source>
        <translation>What it says when ordered to move</translation>
    </message>
    <message>
        <source>接到攻击命令时说的话</source>
        <translation>What it says when ordered to attack</translation>
    </message>
    <message>
        <source>被摧毁时的声音</source>
        <translation>Sound when it is destroyed</translation>
    </message>
    <message>
        <source>移动时的声音</source>
        <translation>Sound while it moves</translation>
    </message>
    <message>
        <source>被摧毁时播放的爆炸动画</source>
        <translation>Explosion animation played when it is destroyed</translation>
    </message>
    <message>
        <source>被摧毁时飞出的碎片</source>
        <translation>Debris thrown out when it is destroyed</translation>
    </message>
    <message>
        <source>被摧毁时最多飞出的碎片数</source>
        <translation>Most debris thrown out when it is destroyed</translation>
    </message>
    <message>
        <source>被摧毁时最少飞出的碎片数</source>
        <translation>Least debris thrown out when it is destroyed</translation>
    </message>
    <message>
        <source>对玩家只显示笼统的称呼，不显示具体名称</source>
        <translation>Shown to the player under a general name, not its own</translation>
    </message>
    <message>
        <source>电脑 AI 会建造它</source>
        <translation>The computer AI builds it</translation>
    </message>
    <message>
        <source>电脑 AI 安排基地时把它算作哪一方的建筑（0 盟军、1 苏军、2 尤里）</source>
        <translation>Side whose base plan the computer AI counts it in (0 Allied, 1 Soviet, 2 Yuri)</translation>
    </message>
    <message>
        <source>电脑 AI 挑选攻击目标时额外看重的威胁值</source>
        <translation>Extra threat value the computer AI weighs when choosing targets</translation>
    </message>
    <message>
        <source>会自己寻找并攻击附近的敌人（游戏里就是这样拼写的）</source>
        <translation>Finds and attacks nearby enemies on its own (the game spells it so)</translation>
    </message>
    <message>
        <source>不能使用攻击移动命令</source>
        <translation>Cannot be given attack-move orders</translation>
    </message>
    <message>
        <source>能开进还没探明的黑暗区域</source>
        <translation>Can move into unexplored shroud</translation>
    </message>
    <message>
        <source>不受变异矿脉的伤害</source>
        <translation>Takes no damage from veins</translation>
    </message>
    <message>
        <source>在游戏画面上看不见</source>
        <translation>Not visible on the game screen</translation>
    </message>
    <message>
        <source>在斜坡上会随地面倾斜</source>
        <translation>Tilts with the ground on slopes</translation>
    </message>
    <message>
        <source>部署所需的时间</source>
        <translation>Time it takes to deploy</translation>
    </message>
    <message>
        <source>被摧毁后在原地留下一个工具箱</source>
        <translation>Leaves a crate where it is destroyed</translation>
    </message>
    <message>
        <source>受到攻击时说的话</source>
        <translation>What it says when attacked</translation>
    </message>
    <message>
        <source>接到特殊攻击命令时说的话</source>
        <translation>What it says when ordered to make a special attack</translation>
    </message>
    <message>
        <source>被碾压时的声音</source>
        <translation>Sound when it is crushed</translation>
    </message>
    <message>
        <source>受损时的声音</source>
        <translation>Sound when it is damaged</translation>
    </message>
    <message>
        <source>坠毁时的声音</source>
        <translation>Sound when it crashes</translation>
    </message>
    <message>
        <source>落地时的声音</source>
        <translation>Sound when it hits the ground</translation>
    </message>
    <message>
        <source>平时一直播放的环境声音</source>
        <translation>Ambient sound it plays all the time</translation>
    </message>
    <message>
        <source>被摧毁时播放的动画</source>
        <translation>Animation played when it is destroyed</translation>
    </message>
    <message>
        <source>被摧毁时飞散的碎片动画</source>
        <translation>Debris animations thrown out when it is destroyed</translation>
    </message>
    <message>
        <source>每种碎片最多飞出几个</source>
        <translation>Most pieces thrown out of each kind of debris</translation>
    </message>
    <message>
        <source>受损时冒出的粒子效果（火花、烟雾等）</source>
        <translation>Particle effects when damaged (sparks, smoke, ...)</translation>
    </message>
    <message>
        <source>受损冒烟的位置</source>
        <translation>Where the smoke comes out when damaged</translation>
    </message>
    <message>
        <source>被摧毁时飞散的碎片动画（建筑）</source>
        <translation>Debris animations thrown out when it is destroyed (buildings)</translation>
    </message>
    <message>
        <source>算作作战单位，选中全部作战单位时会被一起选中</source>
        <translation>Counts as a combat unit: selected along with all combat units</translation>
    </message>
    <message>
        <source>单位实际的体型大小</source>
        <translation>The unit&apos;s real body size</translation>
    </message>
    <message>
        <source>画面遮挡顺序的修正值（柱子一类的地形）</source>
        <translation>Draw order correction (pillar-like terrain)</translation>
    </message>
    <message>
        <source>画面遮挡顺序的修正值（隧道）</source>
        <translation>Draw order correction (tunnels)</translation>
    </message>
    <message>
        <source>攻击水面和水下目标的方式编号</source>
        <translation>ID of how it attacks targets on and under water</translation>
    </message>
    <message>
        <source>进驻建筑后能从里面向外开火</source>
        <translation>Can fire out of a building it garrisons</translation>
    </message>
    <message>
        <source>坐进多功能步兵车时，车换用的武器编号</source>
        <translation>ID of the weapon an IFV switches to when it rides in one</translation>
    </message>
    <message>
        <source>能进驻民用建筑</source>
        <translation>Can garrison civilian buildings</translation>
    </message>
    <message>
        <source>工程师：能占领和修理建筑</source>
        <translation>Engineer: can capture and repair buildings</translation>
    </message>
    <message>
        <source>间谍：能伪装并潜入敌方建筑</source>
        <translation>Spy: can disguise and infiltrate enemy buildings</translation>
    </message>
    <message>
        <source>能潜入敌方建筑</source>
        <translation>Can infiltrate enemy buildings</translation>
    </message>
    <message>
        <source>能在建筑上安放 C4 炸药</source>
        <translation>Can plant C4 on buildings</translation>
    </message>
    <message>
        <source>不会因受攻击而趴下或逃跑</source>
        <translation>Never goes prone or runs away under fire</translation>
    </message>
    <message>
        <source>胆小：受到攻击就逃跑</source>
        <translation>Coward: runs away when attacked</translation>
    </message>
    <message>
        <source>平民</source>
        <translation>Civilian</translation>
    </message>
    <message>
        <source>能抢夺敌人的车辆</source>
        <translation>Can hijack enemy vehicles</translation>
    </message>
    <message>
        <source>能冲进被占领的建筑清除里面的步兵</source>
        <translation>Can storm a garrisoned building and clear out its infantry</translation>
    </message>
    <message>
        <source>受到攻击时会趴下匍匐前进</source>
        <translation>Goes prone and crawls when attacked</translation>
    </message>
    <message>
        <source>能降落</source>
        <translation>Can land</translation>
    </message>
    <message>
        <source>只能在机场起降和补充弹药</source>
        <translation>Takes off, lands and reloads only at an airfield</translation>
    </message>
    <message>
        <source>像飞艇一样悬停飞行（如基洛夫空艇）</source>
        <translation>Hovers like a blimp (e.g. Kirov Airship)</translation>
    </message>
    <message>
        <source>按飞行单位对待</source>
        <translation>Treated as an aircraft</translation>
    </message>
    <message>
        <source>能吊起车辆运走</source>
        <translation>Can lift vehicles and carry them away</translation>
    </message>
    <message>
        <source>能放出的子机（如航母的舰载机）</source>
        <translation>Spawned units it launches (e.g. the Aircraft Carrier&apos;s planes)</translation>
    </message>
    <message>
        <source>子机的数量</source>
        <translation>Number of spawned units</translation>
    </message>
    <message>
        <source>补充一架被毁子机所需的时间</source>
        <translation>Time to replace one destroyed spawned unit</translation>
    </message>
    <message>
        <source>子机回来后重新装弹所需的时间</source>
        <translation>Time to rearm a spawned unit after it returns</translation>
    </message>
    <message>
        <source>带着的奴隶（如奴隶矿车的奴隶）</source>
        <translation>Slaves it takes along (e.g. the Slave Miner&apos;s slaves)</translation>
    </message>
    <message>
        <source>奴隶的数量</source>
        <translation>Number of slaves</translation>
    </message>
    <message>
        <source>电力：正数是发电量，负数是耗电量</source>
        <translation>Power: positive produces, negative drains</translation>
    </message>
    <message>
        <source>需要电力才能运转，断电时失效</source>
        <translation>Needs power to work; goes offline without it</translation>
    </message>
    <message>
        <source>能离己方建筑多远（格）建造</source>
        <translation>How far from its own buildings it may be built (cells)</translation>
    </message>
    <message>
        <source>占地大小，如 2x2、3x3</source>
        <translation>Footprint, e.g. 2x2, 3x3</translation>
    </message>
    <message>
        <source>能扩展建造范围，周围可以放置新建筑</source>
        <translation>Extends the build area: new buildings can be placed around it</translation>
    </message>
    <message>
        <source>能生产的类型：InfantryType、UnitType、AircraftType 或 BuildingType</source>
        <translation>Type it produces: InfantryType, UnitType, AircraftType or BuildingType</translation>
    </message>
    <message>
        <source>矿石精炼厂：采矿车在这里卸矿换钱</source>
        <translation>Ore refinery: harvesters unload ore here for money</translation>
    </message>
    <message>
        <source>能储存的矿石（金钱）量</source>
        <translation>How much ore (money) it can store</translation>
    </message>
    <message>
        <source>建造场：能建造建筑</source>
        <translation>Construction Yard: can build buildings</translation>
    </message>
    <message>
        <source>提供雷达（小地图）</source>
        <translation>Provides radar (the minimap)</translation>
    </message>
    <message>
        <source>提供的超级武器</source>
        <translation>Super weapon it provides</translation>
    </message>
    <message>
        <source>提供的第二个超级武器</source>
        <translation>Second super weapon it provides</translation>
    </message>
    <message>
        <source>建成时免费送的单位（如精炼厂送采矿车）</source>
        <translation>Unit given free when it is built (e.g. a refinery&apos;s harvester)</translation>
    </message>
    <message>
        <source>在建造栏里的分类（如 Combat、Infrastructure、Power）</source>
        <translation>Its tab in the sidebar (e.g. Combat, Infrastructure, Power)</translation>
    </message>
    <message>
        <source>步兵可以进驻</source>
        <translation>Infantry can garrison it</translation>
    </message>
    <message>
        <source>最多能进驻的步兵数</source>
        <translation>Most infantry that can garrison it</translation>
    </message>
    <message>
        <source>能加装的升级数（如发电厂上的涡轮）</source>
        <translation>Number of upgrades it takes (e.g. turbines on a power plant)</translation>
    </message>
    <message>
        <source>这是一个升级，加装在哪种建筑上</source>
        <translation>This is an upgrade; the building it goes on</translation>
    </message>
    <message>
        <source>碉堡：车辆可以开进去</source>
        <translation>Bunker: vehicles can drive in</translation>
    </message>
    <message>
        <source>隐形发生器：让附近的己方单位隐形</source>
        <translation>Cloaking generator: cloaks its own units nearby</translation>
    </message>
    <message>
        <source>隐形的范围（格）</source>
        <translation>Cloaking radius (cells)</translation>
    </message>
    <message>
        <source>裂缝产生器：让附近区域在敌人眼中变黑</source>
        <translation>Gap generator: shrouds the area around it for enemies</translation>
    </message>
    <message>
        <source>裂缝的范围（格）</source>
        <translation>Gap radius (cells)</translation>
    </message>
    <message>
        <source>能探测范围内的隐形单位</source>
        <translation>Detects cloaked units in its range</translation>
    </message>
    <message>
        <source>回收开进来的单位并返还金钱（部队回收厂）</source>
        <translation>Recycles units that enter and refunds money (Grinder)</translation>
    </message>
    <message>
        <source>维修厂：修理开上来的车辆</source>
        <translation>Service Depot: repairs vehicles that drive on</translation>
    </message>
    <message>
        <source>医院：治疗进来的步兵</source>
        <translation>Hospital: heals infantry that enter</translation>
    </message>
    <message>
        <source>复制中心：训练步兵时多送一个</source>
        <translation>Cloning Vats: one more infantry for each trained</translation>
    </message>
    <message>
        <source>能停靠飞机</source>
        <translation>Aircraft can dock</translation>
    </message>
    <message>
        <source>停机位的数量</source>
        <translation>Number of aircraft docks</translation>
    </message>
    <message>
        <source>占领后己方所有步兵都能自己回血</source>
        <translation>Once captured, all its owner&apos;s infantry heal themselves</translation>
    </message>
    <message>
        <source>占领后己方所有车辆都能自己修复</source>
        <translation>Once captured, all its owner&apos;s vehicles repair themselves</translation>
    </message>
    <message>
        <source>占领时立即得到的钱</source>
        <translation>Money given at once when captured</translation>
    </message>
    <message>
        <source>每隔一段时间得到的钱</source>
        <translation>Money given at each interval</translation>
    </message>
    <message>
        <source>两次得到钱之间的间隔</source>
        <translation>Interval between two payments</translation>
    </message>
    <message>
        <source>能被磁暴步兵充电增强</source>
        <translation>Tesla Troopers can charge it up</translation>
    </message>
    <message>
        <source>围墙：在建筑段落里表示这是围墙；在弹头段落里表示能摧毁围墙</source>
        <translation>Wall: in a building section, this is a wall; in a warhead section, it can destroy walls</translation>
    </message>
    <message>
        <source>门：己方单位靠近时会打开</source>
        <translation>Gate: opens when its own units come near</translation>
    </message>
    <message>
        <source>基地防御建筑</source>
        <translation>Base defense</translation>
    </message>
    <message>
        <source>能被工程师占领</source>
        <translation>Engineers can capture it</translation>
    </message>
    <message>
        <source>能被修理</source>
        <translation>Can be repaired</translation>
    </message>
    <message>
        <source>玩家可以点击修理</source>
        <translation>The player can click to repair it</translation>
    </message>
    <message>
        <source>不能卖掉</source>
        <translation>Cannot be sold</translation>
    </message>
    <message>
        <source>被摧毁后留下废墟</source>
        <translation>Leaves rubble when destroyed</translation>
    </message>
    <message>
        <source>能被间谍潜入</source>
        <translation>Spies can infiltrate it</translation>
    </message>
    <message>
        <source>玩家可以手动关闭和打开它的电源</source>
        <translation>The player can switch its power off and on</translation>
    </message>
    <message>
        <source>电脑 AI 会在它周围修围墙</source>
        <translation>The computer AI builds walls around it</translation>
    </message>
    <message>
        <source>建筑发出的光能照多远</source>
        <translation>How far the building&apos;s light reaches</translation>
    </message>
    <message>
        <source>建筑发出的光的强度</source>
        <translation>Intensity of the building&apos;s light</translation>
    </message>
    <message>
        <source>建筑发出的光的红色成分</source>
        <translation>Red part of the building&apos;s light</translation>
    </message>
    <message>
        <source>建筑发出的光的绿色成分</source>
        <translation>Green part of the building&apos;s light</translation>
    </message>
    <message>
        <source>建筑发出的光的蓝色成分</source>
        <translation>Blue part of the building&apos;s light</translation>
    </message>
    <message>
        <source>一次命令只开火一次</source>
        <translation>Fires only once per order</translation>
    </message>
    <message>
        <source>按整格而不是精确距离计算射程</source>
        <translation>Range counted in whole cells, not exact distance</translation>
    </message>
    <message>
        <source>每次命中的伤害，负数表示治疗</source>
        <translation>Damage per hit; negative heals</translation>
    </message>
    <message>
        <source>射击间隔，越小射得越快</source>
        <translation>Rate of fire: delay between shots, smaller fires faster</translation>
    </message>
    <message>
        <source>射程（格）</source>
        <translation>Range (cells)</translation>
    </message>
    <message>
        <source>最小射程：目标太近时不能开火</source>
        <translation>Minimum range: cannot fire at targets too close</translation>
    </message>
    <message>
        <source>使用的抛射体（一个抛射体段落）</source>
        <translation>Projectile used (a projectile section)</translation>
    </message>
    <message>
        <source>使用的弹头（一个弹头段落）</source>
        <translation>Warhead used (a warhead section)</translation>
    </message>
    <message>
        <source>每轮连发的发数</source>
        <translation>Shots per burst</translation>
    </message>
    <message>
        <source>开火时的声音</source>
        <translation>Sound when it fires</translation>
    </message>
    <message>
        <source>开火时的动画（如枪口火光）</source>
        <translation>Animation when it fires (e.g. muzzle flash)</translation>
    </message>
    <message>
        <source>激光武器，画出一条激光</source>
        <translation>Laser weapon: draws a laser beam</translation>
    </message>
    <message>
        <source>画出磁轨炮的螺旋光束</source>
        <translation>Draws a railgun&apos;s spiral beam</translation>
    </message>
    <message>
        <source>画出电弧（如磁暴线圈）</source>
        <translation>Draws an electric bolt (e.g. Tesla Coil)</translation>
    </message>
    <message>
        <source>画出音波（如音能坦克）</source>
        <translation>Draws a sonic wave (e.g. Dolphin)</translation>
    </message>
    <message>
        <source>画出辐射光束（如辐射工兵）</source>
        <translation>Draws a radiation beam (e.g. Desolator)</translation>
    </message>
    <message>
        <source>不用转向目标就能开火</source>
        <translation>Fires without turning to the target</translation>
    </message>
    <message>
        <source>开火后自己也会毁灭</source>
        <translation>Destroys itself when it fires</translation>
    </message>
    <message>
        <source>开火前必须现形</source>
        <translation>Must uncloak before firing</translation>
    </message>
    <message>
        <source>命中处留下的辐射强度</source>
        <translation>Radiation left where it hits</translation>
    </message>
    <message>
        <source>开火时照亮周围</source>
        <translation>Lights up the area when it fires</translation>
    </message>
    <message>
        <source>放出子机来攻击（如航母）</source>
        <translation>Attacks by launching spawned units (e.g. Aircraft Carrier)</translation>
    </message>
    <message>
        <source>抛射体最远能飞多远</source>
        <translation>How far the projectile can fly</translation>
    </message>
    <message>
        <source>不会被主动使用的武器</source>
        <translation>A weapon never used on purpose</translation>
    </message>
    <message>
        <source>能同时控制任意多个单位</source>
        <translation>Can control any number of units at once</translation>
    </message>
    <message>
        <source>沿抛物线飞行（如炮弹）</source>
        <translation>Flies on an arc (e.g. shells)</translation>
    </message>
    <message>
        <source>发射后要过多久才能引爆</source>
        <translation>Time after launch before it can detonate</translation>
    </message>
    <message>
        <source>看不见的抛射体，瞬间命中</source>
        <translation>Invisible projectile that hits at once</translation>
    </message>
    <message>
        <source>能打空中目标</source>
        <translation>Can hit air targets</translation>
    </message>
    <message>
        <source>能打地面目标</source>
        <translation>Can hit ground targets</translation>
    </message>
    <message>
        <source>飞行时有影子</source>
        <translation>Casts a shadow in flight</translation>
    </message>
    <message>
        <source>接近目标时就爆炸</source>
        <translation>Explodes when near the target</translation>
    </message>
    <message>
        <source>射程有限，飞到尽头就落下</source>
        <translation>Limited range: falls when it flies out</translation>
    </message>
    <message>
        <source>会被悬崖挡住</source>
        <translation>Blocked by cliffs</translation>
    </message>
    <message>
        <source>受地形高低影响</source>
        <translation>Affected by ground height</translation>
    </message>
    <message>
        <source>会被围墙挡住</source>
        <translation>Blocked by walls</translation>
    </message>
    <message>
        <source>贴着地面或水面平飞（如鱼雷）</source>
        <translation>Flies level along the ground or water (e.g. torpedoes)</translation>
    </message>
    <message>
        <source>弹着点有随机偏差</source>
        <translation>Hits land off the aim at random</translation>
    </message>
    <message>
        <source>像高射炮弹一样在目标附近散开</source>
        <translation>Scatters near the target like flak</translation>
    </message>
    <message>
        <source>垂直落下（如空投的炸弹）</source>
        <translation>Falls straight down (e.g. dropped bombs)</translation>
    </message>
    <message>
        <source>飞行中的加速度</source>
        <translation>Acceleration in flight</translation>
    </message>
    <message>
        <source>伤害随飞行距离减弱</source>
        <translation>Damage weakens with distance flown</translation>
    </message>
    <message>
        <source>飞行时拖出的尾迹动画</source>
        <translation>Trail animation left in flight</translation>
    </message>
    <message>
        <source>在空中爆开时放出的武器</source>
        <translation>Weapon released when it bursts in the air</translation>
    </message>
    <message>
        <source>在空中爆开时放出的子弹数</source>
        <translation>Number of bullets released when it bursts in the air</translation>
    </message>
    <message>
        <source>命中后向四周溅出的碎片武器</source>
        <translation>Shrapnel weapon thrown around after it hits</translation>
    </message>
    <message>
        <source>溅出的碎片数</source>
        <translation>Number of shrapnel pieces</translation>
    </message>
    <message>
        <source>对各种护甲的伤害比例，依次为 none、flak、plate、light、medium、heavy、wood、steel、concrete、special_1、special_2</source>
        <translation>Damage against each armor, in order: none, flak, plate, light, medium, heavy, wood, steel, concrete, special_1, special_2</translation>
    </message>
    <message>
        <source>旧式写法的伤害扩散程度，越大波及越远</source>
        <translation>Old-style damage spread; larger reaches farther</translation>
    </message>
    <message>
        <source>爆炸的波及半径（格）</source>
        <translation>Blast radius (cells)</translation>
    </message>
    <message>
        <source>波及范围边缘处的伤害比例</source>
        <translation>Damage at the edge of the blast radius</translation>
    </message>
    <message>
        <source>能损坏树木等木质物体</source>
        <translation>Can damage trees and other wooden things</translation>
    </message>
    <message>
        <source>能摧毁矿石</source>
        <translation>Destroys ore</translation>
    </message>
    <message>
        <source>爆炸时把附近的车辆震得摇晃</source>
        <translation>Rocks nearby vehicles when it explodes</translation>
    </message>
    <message>
        <source>对趴下步兵的伤害比例</source>
        <translation>Damage against prone infantry</translation>
    </message>
    <message>
        <source>步兵被它打死时的死法编号（如烧死、电死）</source>
        <translation>ID of how infantry killed by it die (e.g. burned, electrocuted)</translation>
    </message>
    <message>
        <source>爆炸时播放的动画，按伤害大小挑选</source>
        <translation>Animations played when it explodes, picked by damage</translation>
    </message>
    <message>
        <source>心灵控制命中的单位</source>
        <translation>Mind controls the units it hits</translation>
    </message>
    <message>
        <source>使命中的单位发狂，敌我不分地攻击</source>
        <translation>Drives the units it hits berserk, attacking friend and foe</translation>
    </message>
    <message>
        <source>电磁脉冲：让车辆和建筑暂时瘫痪</source>
        <translation>EMP: disables vehicles and buildings for a while</translation>
    </message>
    <message>
        <source>在目标上装定时炸弹（疯狂伊文）</source>
        <translation>Attaches a time bomb to the target (Crazy Ivan)</translation>
    </message>
    <message>
        <source>超时空抹除目标</source>
        <translation>Erases the target in time</translation>
    </message>
    <message>
        <source>常规爆炸弹头（如命中水面时溅起水花）</source>
        <translation>Conventional warhead (e.g. splashes when it hits water)</translation>
    </message>
    <message>
        <source>爆炸也会伤到盟友</source>
        <translation>The blast harms allies too</translation>
    </message>
</context>
<context>
    <name>RulesCheck</name>
    <message>
        <source>没有这个武器</source>
        <translation>No such weapon</translation>
    </message>
    <message>
        <source>没有这个建筑</source>
        <translation>No such building</translation>
    </message>
    <message>
        <source>没有这个国家</source>
        <translation>No such country</translation>
    </message>
    <message>
        <source>没有这个单位</source>
        <translation>No such unit</translation>
    </message>
    <message>
        <source>没有这个单位的段落</source>
        <translation>Unit has no section</translation>
    </message>
    <message>
        <source>重复的单位</source>
        <translation>Unit listed twice</translation>
    </message>
    <message>
        <source>重复的编号</source>
        <translation>Key used twice</translation>
    </message>
    <message>
        <source>找不到包含的文件</source>
        <translation>Included file not found</translation>
    </message>
    <message>
        <source>%1=%2：%3</source>
        <translation>%1=%2: %3</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
</TS>
