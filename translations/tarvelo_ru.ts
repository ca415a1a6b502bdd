<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>AddressFetch</name>
    <message numerus="yes">
        <source>больше %n перенаправлений подряд</source>
        <translation>
            <numerusform>больше %n перенаправления подряд</numerusform>
            <numerusform>больше %n перенаправлений подряд</numerusform>
            <numerusform>больше %n перенаправлений подряд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogueImport</name>
    <message numerus="yes">
        <source>Файл %1 слишком велик: %2 байт, а каталог может занимать не больше 20 МБ</source>
        <translation>
            <numerusform>Файл %1 слишком велик: %2 байт, а каталог может занимать не больше 20 МБ</numerusform>
            <numerusform>Файл %1 слишком велик: %2 байта, а каталог может занимать не больше 20 МБ</numerusform>
            <numerusform>Файл %1 слишком велик: %2 байт, а каталог может занимать не больше 20 МБ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Импортировано: %n новых, %1 обновлено, %2 пропущено</source>
        <translation>
            <numerusform>Импортировано: %n новый, %1 обновлено, %2 пропущено</numerusform>
            <numerusform>Импортировано: %n новых, %1 обновлено, %2 пропущено</numerusform>
            <numerusform>Импортировано: %n новых, %1 обновлено, %2 пропущено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldPicker</name>
    <message numerus="yes">
        <source>Имя поля длиннее %n знаков, оно не будет записано</source>
        <translation>
            <numerusform>Имя поля длиннее %n знака, оно не будет записано</numerusform>
            <numerusform>Имя поля длиннее %n знаков, оно не будет записано</numerusform>
            <numerusform>Имя поля длиннее %n знаков, оно не будет записано</numerusform>
        </translation>
    </message>
</context>
</TS>
