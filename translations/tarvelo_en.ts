<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AgregatorListMenu</name>
    <message>
        <source>Открыть в HTML Form Viewer</source>
        <translation>Open in HTML Form Viewer</translation>
    </message>
    <message>
        <source>Удалить из каталога</source>
        <translation>Remove from catalogue</translation>
    </message>
</context>
<context>
    <name>AgregatorListModel</name>
    <message>
        <source>открыт последним</source>
        <translation>opened last</translation>
    </message>
</context>
<context>
    <name>AgregatorListPanel</name>
    <message>
        <source>RSS-агрегаторы</source>
        <translation>RSS directories</translation>
    </message>
    <message>
        <source>Обновить список из INI</source>
        <translation>Reload list from INI</translation>
    </message>
</context>
<context>
    <name>BrowserBar</name>
    <message>
        <source>Адрес страницы на экране</source>
        <translation>Address of the page on screen</translation>
    </message>
    <message>
        <source>Открыта другая страница</source>
        <translation>Another page is open</translation>
    </message>
    <message>
        <source>Страница на экране — уже не страница агрегатора, открытого из списка (%1).</source>
        <translation>The page on screen is no longer the page of the directory opened from the list (%1).</translation>
    </message>
</context>
<context>
    <name>BrowserPanel</name>
    <message>
        <source>Страница агрегатора</source>
        <translation>Directory page</translation>
    </message>
    <message>
        <source>Выйти со всех сайтов</source>
        <translation>Sign out of all sites</translation>
    </message>
    <message>
        <source>Удалить куки всех сайтов: на сайты каталогов придётся войти заново</source>
        <translation>Delete the cookies of all sites: you will have to sign in to the directories again</translation>
    </message>
    <message>
        <source>Куки всех сайтов удалены: на сайты каталогов придётся войти заново.</source>
        <translation>Cookies of all sites deleted: you will have to sign in to the directories again.</translation>
    </message>
</context>
<context>
    <name>CatalogueCommands</name>
    <message>
        <source>Укажите ссылку на страницу с формой: без неё агрегатор нельзя найти в каталоге</source>
        <translation>Enter the link to the form page: without it the directory cannot be found in the catalogue</translation>
    </message>
    <message>
        <source>Агрегатор %1 уже есть в каталоге (раздел [%2]).

Обновить его поля?</source>
        <translation>Directory %1 is already in the catalogue (section [%2]).

Update its fields?</translation>
    </message>
    <message>
        <source>Удалить агрегатор %1 из каталога?</source>
        <translation>Remove directory %1 from the catalogue?</translation>
    </message>
    <message>
        <source>Удалить выбранные агрегаторы из каталога (%1)?</source>
        <translation>Remove the selected directories from the catalogue (%1)?</translation>
    </message>
    <message>
        <source>удаление из каталога (%1)</source>
        <translation>removal from the catalogue (%1)</translation>
    </message>
</context>
<context>
    <name>CatalogueShareCommands</name>
    <message>
        <source>Каталоги (*.ini);;Все файлы (*)</source>
        <translation>Catalogues (*.ini);;All files (*)</translation>
    </message>
    <message>
        <source>Импорт каталога…</source>
        <translation>Import catalogue…</translation>
    </message>
    <message>
        <source>Экспорт каталога…</source>
        <translation>Export catalogue…</translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог…</source>
        <translation>Export selected to a catalogue…</translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation>Import catalogue</translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог</source>
        <translation>Export selected to a catalogue</translation>
    </message>
    <message>
        <source>Экспорт каталога</source>
        <translation>Export catalogue</translation>
    </message>
    <message>
        <source>Каталог.ini</source>
        <translation>Catalogue.ini</translation>
    </message>
    <message>
        <source>Каталог нельзя выгрузить в файл настроек %1: выберите другой файл</source>
        <translation>The catalogue cannot be exported into the settings file %1: choose another file</translation>
    </message>
    <message>
        <source>Записей выгружено: %1 — %2</source>
        <translation>Entries exported: %1 — %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Ход проверки</source>
        <translation>Check progress</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>Проверено: %n из %1</source>
        <translation>
            <numerusform>Checked: %n of %1</numerusform>
            <numerusform>Checked: %n of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Проверка отменена. </source>
        <translation>Check cancelled. </translation>
    </message>
    <message>
        <source>Проверка завершена. </source>
        <translation>Check finished. </translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Таблица сохранена в %1</source>
        <translation>Table saved to %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Заполняет формы RSS-каталогов данными блога. Профиль блога и каталог агрегаторов хранятся в Tarvelo.ini рядом с программой или в папке настроек пользователя.</source>
        <translation>Fills RSS directory submission forms with a blog&apos;s details. The blog profile and the directory catalogue are kept in Tarvelo.ini, beside the executable or in the user&apos;s configuration folder.</translation>
    </message>
    <message>
        <source>Язык программы: ru или en. Без него — язык, выбранный в меню «Вид → Язык», или язык системы.</source>
        <translation>Program language: ru or en. Without it, the language chosen in &quot;View → Language&quot;, or the system&apos;s.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Файлы CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>FeedAddressChange</name>
    <message>
        <source>Адреса блога и ленты изменились</source>
        <translation>The blog and feed addresses have changed</translation>
    </message>
    <message>
        <source>Адрес блога изменился</source>
        <translation>The blog address has changed</translation>
    </message>
    <message>
        <source>Адрес ленты изменился</source>
        <translation>The feed address has changed</translation>
    </message>
    <message>
        <source>%1. Отметить каталоги с прежним адресом (%2) как требующие обновления?</source>
        <translation>%1. Mark the directories with the old address (%2) as needing an update?</translation>
    </message>
</context>
<context>
    <name>FeedCheckWindow</name>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Добавить хаб в пинг-серверы</source>
        <translation>Add hub to ping servers</translation>
    </message>
    <message>
        <source>Проверка ленты</source>
        <translation>Feed check</translation>
    </message>
    <message>
        <source>Результаты проверки ленты</source>
        <translation>Feed check results</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать результаты в буфер обмена</source>
        <translation>Copy the results to the clipboard</translation>
    </message>
    <message>
        <source>Проверка отменена.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Проверяется…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Проверка завершена: всё в порядке.</source>
        <translation>Check finished: all is well.</translation>
    </message>
    <message>
        <source>Проверка завершена. Ошибок: %1, предупреждений: %2.</source>
        <translation>Check finished. Errors: %1, warnings: %2.</translation>
    </message>
    <message>
        <source>Хаб %1 добавлен в пинг-серверы</source>
        <translation>Hub %1 added to ping servers</translation>
    </message>
</context>
<context>
    <name>FeedCommands</name>
    <message>
        <source>Проверить ленту</source>
        <translation>Check feed</translation>
    </message>
</context>
<context>
    <name>FillReportPanel</name>
    <message>
        <source>Отчёт о заполнении</source>
        <translation>Fill report</translation>
    </message>
    <message>
        <source>Строки отчёта</source>
        <translation>Report lines</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FillStatusPresenter</name>
    <message>
        <source>ошибка %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Отчёт о заполнении</source>
        <translation>Fill report</translation>
    </message>
    <message>
        <source>Состояние страницы и заполнения</source>
        <translation>Page and fill state</translation>
    </message>
    <message>
        <source>Загрузка страницы</source>
        <translation>Page loading</translation>
    </message>
    <message>
        <source>Страница показывает слишком много окон: они отключены до следующей загрузки</source>
        <translation>The page shows too many dialogs: they are off until the next load</translation>
    </message>
    <message>
        <source>Страница не отвечает</source>
        <translation>The page does not respond</translation>
    </message>
    <message>
        <source>
Подробнее: </source>
        <translation>
Details: </translation>
    </message>
    <message>
        <source>Загрузка: </source>
        <translation>Loading: </translation>
    </message>
    <message>
        <source>Страница не открылась: </source>
        <translation>The page did not open: </translation>
    </message>
</context>
<context>
    <name>GuessFieldsCommand</name>
    <message>
        <source>Этих полей нет на странице: %1. Подобрать вместо них?</source>
        <translation>These fields are not on the page: %1. Guess others instead?</translation>
    </message>
    <message>
        <source>Подобрано полей: %1</source>
        <translation>Fields guessed: %1</translation>
    </message>
    <message>
        <source>Подходящих полей на странице не найдено</source>
        <translation>No matching fields found on the page</translation>
    </message>
</context>
<context>
    <name>HealthCheckWindow</name>
    <message>
        <source>Отметить как не работает</source>
        <translation>Mark as not working</translation>
    </message>
    <message>
        <source>Проверка каталога</source>
        <translation>Catalogue check</translation>
    </message>
    <message>
        <source>Результаты проверки</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Отсутствующие поля</source>
        <translation>Missing fields</translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы статусом «не работает»</source>
        <translation>Give the selected directories the status &quot;not working&quot;</translation>
    </message>
    <message>
        <source>Каталог пуст: проверять нечего.</source>
        <translation>The catalogue is empty: nothing to check.</translation>
    </message>
    <message>
        <source>Открываются: %1, с ошибками: %2, не проверено: %3.</source>
        <translation>Open: %1, with errors: %2, not checked: %3.</translation>
    </message>
    <message>
        <source>Отмечено как не работает: %1</source>
        <translation>Marked as not working: %1</translation>
    </message>
</context>
<context>
    <name>HtmlViewerTab</name>
    <message>
        <source>Просматриваемая страница</source>
        <translation>Inspected page</translation>
    </message>
    <message>
        <source>Выбрано поле: %1</source>
        <translation>Field picked: %1</translation>
    </message>
    <message>
        <source>Адрес страницы</source>
        <translation>Page address</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&amp;Выбор полей</source>
        <translation>&amp;Pick fields</translation>
    </message>
    <message>
        <source>Щелчок по полю страницы записывает его имя в поле ниже. Выключите, чтобы пользоваться страницей: войти на сайт, перейти к следующему шагу формы</source>
        <translation>A click on a field of the page writes its name into the edit below. Switch it off to use the page: sign in, go to the form&apos;s next step</translation>
    </message>
    <message>
        <source>Поля формы</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Ссылка на страницу с формой для добавления</source>
        <translation>Link to the submission form page</translation>
    </message>
    <message>
        <source>Название каталога</source>
        <translation>Directory name</translation>
    </message>
    <message>
        <source>Поле &quot;URL сайта&quot;</source>
        <translation>&quot;Site URL&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;URL RSS&quot;</source>
        <translation>&quot;RSS URL&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Название сайта/RSS&quot;</source>
        <translation>&quot;Site/RSS title&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Описание RSS&quot;</source>
        <translation>&quot;RSS description&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Ключевые слова&quot;</source>
        <translation>&quot;Keywords&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Email&quot;</source>
        <translation>&quot;Email&quot; field</translation>
    </message>
    <message>
        <source>Поле категории</source>
        <translation>Category field</translation>
    </message>
    <message>
        <source>Разделитель м/у кл. словами</source>
        <translation>Keyword separator</translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation>Listing page</translation>
    </message>
    <message>
        <source>Сформировать код</source>
        <translation>Generate code</translation>
    </message>
    <message>
        <source>Код раздела для INI</source>
        <translation>Section code for the INI file</translation>
    </message>
    <message>
        <source>Страница каталога со списком лент (раздел или поиск); {url}, {rss} и {title} заменяются адресом блога, адресом ленты и названием</source>
        <translation>The directory&apos;s page that lists feeds (a section or a search); {url}, {rss} and {title} become the blog address, the feed address and the title</translation>
    </message>
    <message>
        <source>Подобрать поля</source>
        <translation>Guess fields</translation>
    </message>
    <message>
        <source>Заполнить пустые поля самыми вероятными полями формы на странице</source>
        <translation>Fill the empty edits with the most likely form fields of the page</translation>
    </message>
    <message>
        <source>Добавить в каталог</source>
        <translation>Add to catalogue</translation>
    </message>
    <message>
        <source>Записать раздел в Tarvelo.ini и показать его в списке агрегаторов</source>
        <translation>Write the section to Tarvelo.ini and show it in the directory list</translation>
    </message>
    <message>
        <source>Адрес «%1» не открыть: нужен адрес страницы (http, https) или файла</source>
        <translation>Cannot open &quot;%1&quot;: a page address (http, https) or a file is needed</translation>
    </message>
    <message>
        <source>В поле кода нет раздела для добавления: нажмите «Сформировать код»</source>
        <translation>The code box holds no section to add: press &quot;Generate code&quot;</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation>Import catalogue</translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Что будет</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>InspectorEdits</name>
    <message>
        <source>После «Сформировать код» изменены и поля, и код раздела. Что записать в каталог?</source>
        <translation>Both the fields and the section code changed after &quot;Generate code&quot;. What should go into the catalogue?</translation>
    </message>
    <message>
        <source>По полям</source>
        <translation>The fields</translation>
    </message>
    <message>
        <source>Как в коде</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Действует со следующего запуска</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Язык программы сменится при следующем запуске</source>
        <translation>The language changes at the next start</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Поиск в списке агрегаторов</source>
        <translation>Search the directory list</translation>
    </message>
    <message>
        <source>Переход к агрегатору, название или адрес которого содержит текст (%1).
Стрелки вниз и вверх: следующий и предыдущий, Enter: открыть, Esc: к списку.</source>
        <translation>Go to the directory whose title or address contains the text (%1).
Down and Up arrows: next and previous, Enter: open, Esc: back to the list.</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>ListingCheckCommand</name>
    <message>
        <source>Проверить публикацию</source>
        <translation>Check listing</translation>
    </message>
</context>
<context>
    <name>ListingCheckWindow</name>
    <message>
        <source>Проверка публикации</source>
        <translation>Listing check</translation>
    </message>
    <message>
        <source>Результаты проверки публикации</source>
        <translation>Listing check results</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation>Listing page</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего.</source>
        <translation>No directories with a listing page and the status &quot;submitted&quot;: nothing to check.</translation>
    </message>
    <message>
        <source>Опубликовано: %1, не найдено: %2, не открылись: %3.</source>
        <translation>Listed: %1, not found: %2, did not open: %3.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Без файла Tarvelo.ini ничего не будет работать</source>
        <translation>Nothing works without the Tarvelo.ini file</translation>
    </message>
    <message>
        <source>Создать из примера</source>
        <translation>Create from sample</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PingCommands</name>
    <message>
        <source>Пинг-серверы…</source>
        <translation>Ping servers…</translation>
    </message>
</context>
<context>
    <name>PingServerDialog</name>
    <message>
        <source>Новый пинг-сервер</source>
        <translation>New ping server</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>PingWindow</name>
    <message>
        <source>Пинг-серверы</source>
        <translation>Ping servers</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Последний пинг</source>
        <translation>Last ping</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Добавить…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Пинговать</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Пинговать выбранные серверы, или все, когда не выбран ни один</source>
        <translation>Ping the selected servers, or all of them when none is selected</translation>
    </message>
    <message numerus="yes">
        <source>Пинг завершён. Принято: %n из %1.</source>
        <translation>
            <numerusform>Ping finished. Accepted: %n of %1.</numerusform>
            <numerusform>Ping finished. Accepted: %n of %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Удалить пинг-сервер %1?</source>
        <translation>Remove ping server %1?</translation>
    </message>
    <message>
        <source>Удалить выбранные пинг-серверы (%1)?</source>
        <translation>Remove the selected ping servers (%1)?</translation>
    </message>
</context>
<context>
    <name>ProfileGroup</name>
    <message>
        <source>Информация об RSS</source>
        <translation>RSS details</translation>
    </message>
    <message>
        <source>Копировать в буфер обмена: </source>
        <translation>Copy to the clipboard: </translation>
    </message>
    <message>
        <source>адрес блога</source>
        <translation>blog address</translation>
    </message>
    <message>
        <source>название блога</source>
        <translation>blog title</translation>
    </message>
    <message>
        <source>адрес RSS-фида</source>
        <translation>RSS feed address</translation>
    </message>
    <message>
        <source>ключевые слова</source>
        <translation>keywords</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>категории</source>
        <translation>categories</translation>
    </message>
    <message>
        <source>краткое описание</source>
        <translation>short description</translation>
    </message>
    <message>
        <source>Адрес блога:</source>
        <translation>Blog address:</translation>
    </message>
    <message>
        <source>Название блога:</source>
        <translation>Blog title:</translation>
    </message>
    <message>
        <source>Адрес RSS-фида:</source>
        <translation>RSS feed address:</translation>
    </message>
    <message>
        <source>Проверить ленту</source>
        <translation>Check feed</translation>
    </message>
    <message>
        <source>Ключевые слова (через запятую):</source>
        <translation>Keywords (comma-separated):</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Краткое описание:</source>
        <translation>Short description:</translation>
    </message>
    <message>
        <source>Категории (через ;):</source>
        <translation>Categories (separated by ;):</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Are you sure you want to leave this page? Changes that you made may not be saved.</translation>
    </message>
</context>
<context>
    <name>SettingsFileChange</name>
    <message>
        <source>Отмена невозможна: файл %1 изменён вне программы</source>
        <translation>Cannot undo: file %1 was changed outside the program</translation>
    </message>
</context>
<context>
    <name>SettingsFileCommand</name>
    <message>
        <source>Создать Tarvelo.ini из примера</source>
        <translation>Create Tarvelo.ini from sample</translation>
    </message>
    <message>
        <source>Записать пример файла настроек в %1 и загрузить его</source>
        <translation>Write the sample settings file to %1 and load it</translation>
    </message>
    <message>
        <source>Нет Tarvelo.ini: искали %1. Пример: «Каталог → Создать Tarvelo.ini из примера»</source>
        <translation>No Tarvelo.ini: looked for %1. Sample: &quot;Catalogue → Create Tarvelo.ini from sample&quot;</translation>
    </message>
    <message>
        <source>Файл настроек уже есть: %1</source>
        <translation>The settings file exists already: %1</translation>
    </message>
    <message>
        <source>Создан файл настроек из примера: %1</source>
        <translation>Settings file created from the sample: %1</translation>
    </message>
</context>
<context>
    <name>StatusExportCommand</name>
    <message>
        <source>Экспорт статусов в CSV…</source>
        <translation>Export statuses to CSV…</translation>
    </message>
    <message>
        <source>Экспорт статусов в CSV</source>
        <translation>Export statuses to CSV</translation>
    </message>
    <message>
        <source>Статусы.csv</source>
        <translation>Statuses.csv</translation>
    </message>
    <message>
        <source>Статусы сохранены в %1</source>
        <translation>Statuses saved to %1</translation>
    </message>
</context>
<context>
    <name>StatusMarkCommand</name>
    <message numerus="yes">
        <source>снятие статуса для %n агрегатора</source>
        <translation>
            <numerusform>clearing the status of %n directory</numerusform>
            <numerusform>clearing the status of %n directories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«%1» для %n агрегатора</source>
        <translation>
            <numerusform>&quot;%1&quot; for %n directory</numerusform>
            <numerusform>&quot;%1&quot; for %n directories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubmissionStatusModel</name>
    <message>
        <source>Статус не задан</source>
        <translation>No status</translation>
    </message>
    <message>
        <source>; при проверке %1 на странице каталога не найдено</source>
        <translation>; not found on the directory&apos;s page when checked on %1</translation>
    </message>
</context>
<context>
    <name>SubmissionTracker</name>
    <message numerus="yes">
        <source>Отправлено: %n из %1</source>
        <translation>
            <numerusform>Submitted: %n of %1</numerusform>
            <numerusform>Submitted: %n of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Опубликовано: %1</source>
        <translation>Listed: %1</translation>
    </message>
    <message>
        <source>Уже отправлено %1 — повторная заявка может считаться дублем</source>
        <translation>Already submitted on %1: a second submission may count as a duplicate</translation>
    </message>
    <message>
        <source>Отменено: </source>
        <translation>Undone: </translation>
    </message>
    <message>
        <source>Повторено: </source>
        <translation>Redone: </translation>
    </message>
    <message>
        <source>Каталог вернул форму</source>
        <translation>The directory returned the form</translation>
    </message>
    <message>
        <source>Каталог вернул форму: </source>
        <translation>The directory returned the form: </translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Отправлено</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Отклонено</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Не работает</source>
        <translation>Not working</translation>
    </message>
    <message>
        <source>Опубликовано</source>
        <translation>Listed</translation>
    </message>
    <message>
        <source>Нужно обновить</source>
        <translation>Needs update</translation>
    </message>
    <message>
        <source>Снять статус</source>
        <translation>Clear status</translation>
    </message>
    <message>
        <source>Отменить отметку</source>
        <translation>Undo mark</translation>
    </message>
    <message>
        <source>Повторить отметку</source>
        <translation>Redo mark</translation>
    </message>
    <message>
        <source>Следующий неотправленный</source>
        <translation>Next unsubmitted</translation>
    </message>
    <message>
        <source>Проверить каталог</source>
        <translation>Check catalogue</translation>
    </message>
    <message>
        <source>Снять статус у выбранных агрегаторов (%1)?</source>
        <translation>Clear the status of the selected directories (%1)?</translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы (%1) как «%2»?</source>
        <translation>Mark the selected directories (%1) as &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Неотправленных агрегаторов в списке нет.</source>
        <translation>No unsubmitted directories in the list.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ссылка на сайт программы</source>
        <translation>Link to the program&apos;s website</translation>
    </message>
    <message>
        <source>Напиши свой парсер! :)</source>
        <translation>Write your own parser! :)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Добавление RSS-фида блога в RSS-агрегаторы[*]</source>
        <translation>Submitting a blog&apos;s RSS feed to RSS directories[*]</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Добавление RSS</source>
        <translation>Add RSS</translation>
    </message>
    <message>
        <source>Сохранить данные об RSS</source>
        <translation>Save RSS details</translation>
    </message>
    <message>
        <source>Заполнить форму</source>
        <translation>Fill form</translation>
    </message>
    <message>
        <source>Каталог</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>HTML Form Viewer</source>
        <translation>HTML Form Viewer</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsGuard</name>
    <message>
        <source>Сохранить изменения профиля?</source>
        <translation>Save the profile changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
