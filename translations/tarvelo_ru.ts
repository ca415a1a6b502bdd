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
    <name>CheckWindow</name>
    <message numerus="yes">
        <source>Проверено: %n из %1</source>
        <translation>
            <numerusform>Проверено: %n из %1</numerusform>
            <numerusform>Проверено: %n из %1</numerusform>
            <numerusform>Проверено: %n из %1</numerusform>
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
<context>
    <name>PingWindow</name>
    <message numerus="yes">
        <source>Пинг завершён. Принято: %n из %1.</source>
        <translation>
            <numerusform>Пинг завершён. Принято: %n из %1.</numerusform>
            <numerusform>Пинг завершён. Принято: %n из %1.</numerusform>
            <numerusform>Пинг завершён. Принято: %n из %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusMarkCommand</name>
    <message numerus="yes">
        <source>снятие статуса для %n агрегатора</source>
        <translation>
            <numerusform>снятие статуса для %n агрегатора</numerusform>
            <numerusform>снятие статуса для %n агрегаторов</numerusform>
            <numerusform>снятие статуса для %n агрегаторов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«%1» для %n агрегатора</source>
        <translation>
            <numerusform>«%1» для %n агрегатора</numerusform>
            <numerusform>«%1» для %n агрегаторов</numerusform>
            <numerusform>«%1» для %n агрегаторов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubmissionTracker</name>
    <message numerus="yes">
        <source>Отправлено: %n из %1</source>
        <translation>
            <numerusform>Отправлено: %n из %1</numerusform>
            <numerusform>Отправлено: %n из %1</numerusform>
            <numerusform>Отправлено: %n из %1</numerusform>
        </translation>
    </message>
</context>
</TS>
