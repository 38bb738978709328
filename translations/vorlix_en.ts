<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Accessibility</name>
    <message numerus="yes">
        <source>Drawing of %n figure(s)</source>
        <translation>
            <numerusform>Drawing of %n figure</numerusform>
            <numerusform>Drawing of %n figures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qt::StatisticsWindow</name>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n series</numerusform>
            <numerusform>%n series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected series from the training history? This cannot be undone.</source>
        <translation>
            <numerusform>Delete the selected series from the training history? This cannot be undone.</numerusform>
            <numerusform>Delete the %n selected series from the training history? This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
</TS>
