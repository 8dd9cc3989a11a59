<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>RulesCheck</name>
    <message>
        <source>没有这个图标</source>
        <translation>No such cameo</translation>
    </message>
</context>
</TS>
