<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AgregatorListMenu</name>
    <message>
        <source>Открыть в HTML Form Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить из каталога</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgregatorListModel</name>
    <message>
        <source>открыт последним</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgregatorListPanel</name>
    <message>
        <source>RSS-агрегаторы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить список из INI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserBar</name>
    <message>
        <source>Адрес страницы на экране</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыта другая страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница на экране — уже не страница агрегатора, открытого из списка (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserPanel</name>
    <message>
        <source>Страница агрегатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выйти со всех сайтов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить куки всех сайтов: на сайты каталогов придётся войти заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Куки всех сайтов удалены: на сайты каталогов придётся войти заново.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueCommands</name>
    <message>
        <source>Укажите ссылку на страницу с формой: без неё агрегатор нельзя найти в каталоге</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Агрегатор %1 уже есть в каталоге (раздел [%2]).

Обновить его поля?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить агрегатор %1 из каталога?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить выбранные агрегаторы из каталога (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление из каталога (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueShareCommands</name>
    <message>
        <source>Каталоги (*.ini);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт каталога…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт каталога…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог нельзя выгрузить в файл настроек %1: выберите другой файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записей выгружено: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход проверки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Проверено: %n из %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Проверка отменена. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка завершена. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица сохранена в %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Заполняет формы RSS-каталогов данными блога. Профиль блога и каталог агрегаторов хранятся в Tarvelo.ini рядом с программой или в папке настроек пользователя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык программы: ru или en. Без него — язык, выбранный в меню «Вид → Язык», или язык системы.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Файлы CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedAddressChange</name>
    <message>
        <source>Адреса блога и ленты изменились</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес блога изменился</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес ленты изменился</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Отметить каталоги с прежним адресом (%2) как требующие обновления?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedCheckWindow</name>
    <message>
        <source>Проверить снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить хаб в пинг-серверы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты проверки ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать результаты в буфер обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка отменена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверяется…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка завершена: всё в порядке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка завершена. Ошибок: %1, предупреждений: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хаб %1 добавлен в пинг-серверы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedCommands</name>
    <message>
        <source>Проверить ленту</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillReportPanel</name>
    <message>
        <source>Отчёт о заполнении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строки отчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillStatusPresenter</name>
    <message>
        <source>ошибка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт о заполнении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние страницы и заполнения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка страницы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница показывает слишком много окон: они отключены до следующей загрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница не отвечает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Подробнее: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница не открылась: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuessFieldsCommand</name>
    <message>
        <source>Этих полей нет на странице: %1. Подобрать вместо них?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подобрано полей: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подходящих полей на странице не найдено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthCheckWindow</name>
    <message>
        <source>Отметить как не работает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты проверки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствующие поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы статусом «не работает»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог пуст: проверять нечего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открываются: %1, с ошибками: %2, не проверено: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмечено как не работает: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlViewerTab</name>
    <message>
        <source>Просматриваемая страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрано поле: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес страницы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выбор полей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелчок по полю страницы записывает его имя в поле ниже. Выключите, чтобы пользоваться страницей: войти на сайт, перейти к следующему шагу формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поля формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ссылка на страницу с формой для добавления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;URL сайта&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;URL RSS&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;Название сайта/RSS&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;Описание RSS&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;Ключевые слова&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;Email&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле категории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделитель м/у кл. словами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сформировать код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код раздела для INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница каталога со списком лент (раздел или поиск); {url}, {rss} и {title} заменяются адресом блога, адресом ленты и названием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подобрать поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить пустые поля самыми вероятными полями формы на странице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить в каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать раздел в Tarvelo.ini и показать его в списке агрегаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес «%1» не открыть: нужен адрес страницы (http, https) или файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле кода нет раздела для добавления: нажмите «Сформировать код»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Импортировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что будет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectorEdits</name>
    <message>
        <source>После «Сформировать код» изменены и поля, и код раздела. Что записать в каталог?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По полям</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в коде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действует со следующего запуска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык программы сменится при следующем запуске</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск в списке агрегаторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переход к агрегатору, название или адрес которого содержит текст (%1).
Стрелки вниз и вверх: следующий и предыдущий, Enter: открыть, Esc: к списку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingCheckCommand</name>
    <message>
        <source>Проверить публикацию</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingCheckWindow</name>
    <message>
        <source>Проверка публикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты проверки публикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опубликовано: %1, не найдено: %2, не открылись: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Без файла Tarvelo.ini ничего не будет работать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать из примера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingCommands</name>
    <message>
        <source>Пинг-серверы…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingServerDialog</name>
    <message>
        <source>Новый пинг-сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingWindow</name>
    <message>
        <source>Пинг-серверы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последний пинг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пинговать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пинговать выбранные серверы, или все, когда не выбран ни один</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Пинг завершён. Принято: %n из %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Удалить пинг-сервер %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить выбранные пинг-серверы (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileGroup</name>
    <message>
        <source>Информация об RSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать в буфер обмена: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>адрес блога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>название блога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>адрес RSS-фида</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключевые слова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>категории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>краткое описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес блога:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название блога:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес RSS-фида:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить ленту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключевые слова (через запятую):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Краткое описание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Категории (через ;):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFileChange</name>
    <message>
        <source>Отмена невозможна: файл %1 изменён вне программы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFileCommand</name>
    <message>
        <source>Создать Tarvelo.ini из примера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать пример файла настроек в %1 и загрузить его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет Tarvelo.ini: искали %1. Пример: «Каталог → Создать Tarvelo.ini из примера»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл настроек уже есть: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создан файл настроек из примера: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusExportCommand</name>
    <message>
        <source>Экспорт статусов в CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт статусов в CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статусы.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статусы сохранены в %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMarkCommand</name>
    <message numerus="yes">
        <source>снятие статуса для %n агрегатора</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«%1» для %n агрегатора</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubmissionStatusModel</name>
    <message>
        <source>Статус не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; при проверке %1 на странице каталога не найдено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubmissionTracker</name>
    <message numerus="yes">
        <source>Отправлено: %n из %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Опубликовано: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уже отправлено %1 — повторная заявка может считаться дублем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменено: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторено: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог вернул форму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог вернул форму: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклонено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не работает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опубликовано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужно обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить отметку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить отметку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий неотправленный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять статус у выбранных агрегаторов (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы (%1) как «%2»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неотправленных агрегаторов в списке нет.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ссылка на сайт программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напиши свой парсер! :)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Добавление RSS-фида блога в RSS-агрегаторы[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавление RSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить данные об RSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить форму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каталог</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedEditsGuard</name>
    <message>
        <source>Сохранить изменения профиля?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
