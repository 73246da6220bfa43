<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Access</name>
    <message>
        <source>Марки</source>
        <translation>Makes</translation>
    </message>
    <message>
        <source>Список марок подержанных ТС</source>
        <translation>List of used vehicle makes</translation>
    </message>
    <message>
        <source>Модели</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Модели выбранной марки</source>
        <translation>Models of the chosen make</translation>
    </message>
    <message>
        <source>Характеристики</source>
        <translation>Specifications</translation>
    </message>
    <message>
        <source>Характеристики выбранной модели</source>
        <translation>Specifications of the chosen model</translation>
    </message>
    <message>
        <source>Цены по годам выпуска</source>
        <translation>Prices by year of manufacture</translation>
    </message>
    <message>
        <source>Цены выбранной модели по годам выпуска</source>
        <translation>Prices of the chosen model by year of manufacture</translation>
    </message>
    <message>
        <source>Объём двигателя от</source>
        <translation>Engine capacity from</translation>
    </message>
    <message>
        <source>Объём двигателя до</source>
        <translation>Engine capacity to</translation>
    </message>
    <message>
        <source>Среднегодовой нормативный пробег</source>
        <translation>Standard annual mileage</translation>
    </message>
    <message>
        <source>Значение коэффициента Кз</source>
        <translation>Kz factor value</translation>
    </message>
    <message>
        <source>Аналог модели</source>
        <translation>Comparable model</translation>
    </message>
    <message>
        <source>Приведенная цена нового ТС</source>
        <translation>Adjusted new-vehicle price</translation>
    </message>
    <message>
        <source>Категория по пробегу</source>
        <translation>Mileage category</translation>
    </message>
    <message>
        <source>Марки новых ТС</source>
        <translation>New vehicle makes</translation>
    </message>
    <message>
        <source>Модели и цены новых ТС</source>
        <translation>New vehicle models and prices</translation>
    </message>
    <message>
        <source>Выбранная модель</source>
        <translation>Chosen model</translation>
    </message>
    <message>
        <source>Цена выбранной модели</source>
        <translation>Price of the chosen model</translation>
    </message>
    <message>
        <source>Поставщик</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Список условных сокращений</source>
        <translation>List of abbreviations</translation>
    </message>
    <message>
        <source>Другие кнопки панели</source>
        <translation>More toolbar buttons</translation>
    </message>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Value adjustment for equipment</translation>
    </message>
    <message>
        <source>Области</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Выбор области показывает её страницу</source>
        <translation>Choosing a region shows its page</translation>
    </message>
    <message>
        <source>Нормо-часы</source>
        <translation>Labour rates</translation>
    </message>
    <message>
        <source>Документ с нормо-часами</source>
        <translation>The labour-rate document</translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности</source>
        <translation>Asking price adjusted for equipment</translation>
    </message>
    <message>
        <source>Сумма корректировок</source>
        <translation>Total adjustment</translation>
    </message>
    <message>
        <source>Цена продажи</source>
        <translation>Selling price</translation>
    </message>
</context>
<context>
    <name>Characteristics</name>
    <message>
        <source>Тип кузова:</source>
        <translation>Body type:</translation>
    </message>
    <message>
        <source>Объем двигателя, см3:</source>
        <translation>Engine capacity, cc:</translation>
    </message>
    <message>
        <source>Количество цилиндров:</source>
        <translation>Cylinders:</translation>
    </message>
    <message>
        <source>Мощность двигателя, кВт:</source>
        <translation>Engine power, kW:</translation>
    </message>
    <message>
        <source>Мощность двигателя, л.с.:</source>
        <translation>Engine power, PS:</translation>
    </message>
    <message>
        <source>Тип двигателя:</source>
        <translation>Engine type:</translation>
    </message>
    <message>
        <source>Привод:</source>
        <translation>Drive:</translation>
    </message>
    <message>
        <source>Снаряженная масса, кг:</source>
        <translation>Kerb weight, kg:</translation>
    </message>
    <message>
        <source>Максимальная разрешенная масса, кг:</source>
        <translation>Gross vehicle weight, kg:</translation>
    </message>
    <message>
        <source>Масло моторное:</source>
        <translation>Engine oil:</translation>
    </message>
    <message>
        <source>Масло для МКПП:</source>
        <translation>Manual gearbox oil:</translation>
    </message>
    <message>
        <source>Масло для АКПП:</source>
        <translation>Automatic gearbox oil:</translation>
    </message>
    <message>
        <source>Хладагент:</source>
        <translation>Refrigerant:</translation>
    </message>
    <message>
        <source>Длина, мм:</source>
        <translation>Length, mm:</translation>
    </message>
    <message>
        <source>Ширина, мм:</source>
        <translation>Width, mm:</translation>
    </message>
    <message>
        <source>Высота, мм:</source>
        <translation>Height, mm:</translation>
    </message>
    <message>
        <source>Колесная база, мм:</source>
        <translation>Wheelbase, mm:</translation>
    </message>
    <message>
        <source>Значение Кз: </source>
        <translation>Kz value: </translation>
    </message>
    <message>
        <source>Аналог: </source>
        <translation>Comparable model: </translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Вставьте оригинальный компакт-диск и укажите его папку</source>
        <translation>Insert the original CD and choose its folder</translation>
    </message>
    <message>
        <source>ЦЕНОСКОП</source>
        <translation>CENOSKOP</translation>
    </message>
    <message>
        <source>Средние цены на автомобили в Украине</source>
        <translation>Average car prices in Ukraine</translation>
    </message>
    <message>
        <source>электронная версия печатного справочника</source>
        <translation>electronic edition of the printed guide</translation>
    </message>
    <message>
        <source>Подержанные и новые автомобили, автобусы и грузовые ТС:
цены, характеристики, комплектация, нормо-часы ремонта.</source>
        <translation>Used and new cars, buses and lorries:
prices, specifications, equipment, repair labour rates.</translation>
    </message>
    <message>
        <source>Ценоскоп</source>
        <translation>Cenoskop</translation>
    </message>
    <message>
        <source>От редактора</source>
        <translation>From the editor</translation>
    </message>
    <message>
        <source>Наука и практика</source>
        <translation>Science and practice</translation>
    </message>
    <message>
        <source>Как пользоваться Ценоскоп</source>
        <translation>How to use Cenoskop</translation>
    </message>
    <message>
        <source>Корректировка стоимости</source>
        <translation>Value adjustment</translation>
    </message>
    <message>
        <source>Условные обозначения оборудования</source>
        <translation>Equipment abbreviations</translation>
    </message>
    <message>
        <source>Запуск &quot;Ценоскоп&quot;</source>
        <translation>Start &quot;Cenoskop&quot;</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Архив&quot;</source>
        <translation>About &quot;Cenoskop-Archive&quot;</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Мото&quot;</source>
        <translation>About &quot;Cenoskop-Moto&quot;</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Спецтехника&quot;</source>
        <translation>About &quot;Cenoskop-Special Vehicles&quot;</translation>
    </message>
    <message>
        <source>О программе &quot;Калькулятор ремонта&quot;</source>
        <translation>About &quot;Repair Calculator&quot;</translation>
    </message>
    <message>
        <source>О программе &quot;Отчёт оценщика&quot;</source>
        <translation>About &quot;Appraiser&apos;s Report&quot;</translation>
    </message>
    <message>
        <source>Как заказать продукцию</source>
        <translation>How to order</translation>
    </message>
    <message>
        <source>Продукция %1 года</source>
        <translation>Products of %1</translation>
    </message>
    <message>
        <source>Прайс-лист</source>
        <translation>Price list</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Cenoskop electronic edition</translation>
    </message>
    <message>
        <source>Оглавление:</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <source>Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0</source>
        <translation>To view this file, install Adobe Acrobat Reader 7.0</translation>
    </message>
    <message>
        <source>    Если у вас выпуск Ценоскоп позже 50, то инсталлятор может находится </source>
        <translation>    If your Cenoskop issue is later than No. 50, the installer may be found </translation>
    </message>
    <message>
        <source>    на оригинальном компакт-диске в директории \Distrib\</source>
        <translation>    on the original CD in the folder \Distrib\</translation>
    </message>
    <message>
        <source>    Иначе скачайте Acrobat Reader 7.0 из интернета.</source>
        <translation>    Otherwise download Acrobat Reader 7.0 from the Internet.</translation>
    </message>
    <message>
        <source>Желаете установить Acrobat Reader 7.0 с оригинального компакт-диска?</source>
        <translation>Install Acrobat Reader 7.0 from the original CD?</translation>
    </message>
    <message>
        <source>Обратитесь к разработчикам</source>
        <translation>Please contact the developers</translation>
    </message>
    <message>
        <source>Скачайте его из интернета.</source>
        <translation>Download it from the Internet.</translation>
    </message>
    <message>
        <source>Стоимость нормо-часа</source>
        <translation>Labour rate per standard hour</translation>
    </message>
    <message>
        <source>ремонтно-восстановительных работ</source>
        <translation>for repair and restoration work</translation>
    </message>
    <message>
        <source>Файл не найден </source>
        <translation>File not found </translation>
    </message>
    <message>
        <source>Файл Acrobat Reader 7.0 на диске не найден.</source>
        <translation>The Acrobat Reader 7.0 file is not on the disc.</translation>
    </message>
    <message>
        <source>Цены по состоянию
на </source>
        <translation>Prices as of
</translation>
    </message>
    <message>
        <source>Документ не удалось открыть: нет программы для просмотра PDF.</source>
        <translation>The document cannot be opened: there is no program to view PDF.</translation>
    </message>
</context>
<context>
    <name>Equipment</name>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Value adjustment for equipment</translation>
    </message>
    <message>
        <source>для данног ТС цены по годам не заданы</source>
        <translation>No prices by year are given for this vehicle</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Version options</translation>
    </message>
    <message>
        <source>Перечень опций не приводится</source>
        <translation>No list of options is given</translation>
    </message>
    <message>
        <source>Корректировка стоимости по фактору комплектности отсутствует</source>
        <translation>There is no value adjustment for equipment</translation>
    </message>
    <message>
        <source>Оборудование</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Нов.</source>
        <translation>New price</translation>
    </message>
    <message>
        <source>Нов</source>
        <translation>New price</translation>
    </message>
    <message>
        <source>есть на ТС</source>
        <translation>fitted</translation>
    </message>
    <message>
        <source>Сумма корректировок: </source>
        <translation>Total adjustment: </translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности: </source>
        <translation>Asking price adjusted for equipment: </translation>
    </message>
    <message>
        <source>Цена продажи приведена без учета комплектности.</source>
        <translation>The selling price is given without the adjustment.</translation>
    </message>
    <message>
        <source>Сумма корректировок слишком велика: отметка не принята, сумма не изменилась.</source>
        <translation>The total adjustment would be too large: the tick was not taken, the total is unchanged.</translation>
    </message>
    <message>
        <source>Цена предл. с учетом комплектности: 	</source>
        <translation>Asking price with equipment: 	</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Строка длиннее </source>
        <translation>Line longer than </translation>
    </message>
    <message>
        <source> байт</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>File </translation>
    </message>
    <message>
        <source> повреждён: в нём меньше </source>
        <translation> is damaged: it has fewer than </translation>
    </message>
    <message>
        <source> строк (</source>
        <translation> lines (</translation>
    </message>
    <message>
        <source> повреждён: в строке </source>
        <translation> is damaged: line </translation>
    </message>
    <message>
        <source> меньше 9 символов</source>
        <translation> is shorter than 9 characters</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл </source>
        <translation>Cannot read the file </translation>
    </message>
    <message>
        <source>Не найден файл </source>
        <translation>File not found: </translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>I/O error </source>
        <translation>I/O error </translation>
    </message>
    <message>
        <source>&apos; is not a valid integer value</source>
        <translation>&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos; is not a valid floating point value</source>
        <translation>&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>UnCryptString failed</source>
        <translation>UnCryptString failed</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, line </translation>
    </message>
    <message>
        <source> слишком велик: </source>
        <translation> is too large: </translation>
    </message>
    <message>
        <source> байт, а файл данных вмещает не больше </source>
        <translation> bytes; a data file holds at most </translation>
    </message>
    <message>
        <source>: у марки должны быть код и название</source>
        <translation>: a make needs a code and a name</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Ценоскоп: выписка</source>
        <translation>Cenoskop: extract</translation>
    </message>
    <message>
        <source>   Технические характеристики ТС:</source>
        <translation>   Vehicle specifications:</translation>
    </message>
    <message>
        <source>Вы желаете включить в выписку опции модификации?</source>
        <translation>Include the version options in the extract?</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Version options</translation>
    </message>
    <message>
        <source>Выписка не составлена: для выбранной модели не указана цена ни за один год выпуска.</source>
        <translation>No extract made: the chosen model has no price for any year of manufacture.</translation>
    </message>
    <message>
        <source>ЦЕНОСКОП</source>
        <translation>CENOSKOP</translation>
    </message>
    <message>
        <source>справочник цен</source>
        <translation>price guide</translation>
    </message>
    <message>
        <source>на транспортные средства</source>
        <translation>for motor vehicles</translation>
    </message>
    <message>
        <source>Источник информации:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Свидетельство о государственной регистрации серия КВ №13207-2191Р от 18.09.2007</source>
        <translation>State registration certificate series KV No. 13207-2191R of 18 September 2007</translation>
    </message>
    <message>
        <source>выдано Министерством юстиции Украины</source>
        <translation>issued by the Ministry of Justice of Ukraine</translation>
    </message>
    <message>
        <source>Модель ТС:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Год изготовления выпуска:</source>
        <translation>Year of manufacture:</translation>
    </message>
    <message>
        <source>Цена предложения, у.е.:</source>
        <translation>Asking price, USD:</translation>
    </message>
    <message>
        <source>Цена продажи, у.е.:</source>
        <translation>Selling price, USD:</translation>
    </message>
    <message>
        <source>Среднегодовой нормативный пробег, тыс. км:</source>
        <translation>Standard annual mileage, thousand km:</translation>
    </message>
    <message>
        <source>Среднестатистический пробег, тыс. км:</source>
        <translation>Average mileage, thousand km:</translation>
    </message>
    <message>
        <source>Цена продажи:</source>
        <translation>Selling price:</translation>
    </message>
    <message>
        <source>Поставщик информации: </source>
        <translation>Information supplier: </translation>
    </message>
    <message>
        <source>   Опции модификации:</source>
        <translation>   Version options:</translation>
    </message>
    <message>
        <source>Условные сокращения:</source>
        <translation>Abbreviations:</translation>
    </message>
    <message>
        <source>&quot;Ценоскоп&quot;, печатная версия №</source>
        <translation>&quot;Ценоскоп&quot;, printed issue No. </translation>
    </message>
    <message>
        <source>, по состоянию на </source>
        <translation>, as of </translation>
    </message>
    <message>
        <source>Курс доллара США по НБУ на </source>
        <translation>NBU US dollar rate on </translation>
    </message>
    <message>
        <source>   Корректировка стоимости по комплектности:</source>
        <translation>   Value adjustment for equipment:</translation>
    </message>
    <message>
        <source>Сумма корректировок:</source>
        <translation>Total adjustment:</translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности:</source>
        <translation>Asking price adjusted for equipment:</translation>
    </message>
    <message>
        <source>Выписка не помещается на одной странице: она будет напечатана на нескольких страницах, без пропусков.</source>
        <translation>The extract does not fit on one page: it will be printed on several pages, with nothing left out.</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>Другая раскладка клавиатуры: </source>
        <translation>Other keyboard layout: </translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source> года</source>
        <translation> </translation>
    </message>
    <message>
        <source>январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>января</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>December</translation>
    </message>
    <message>
        <source>ЦС - </source>
        <translation>&quot;Cenoskop&quot; No. </translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>&amp;Получить выписку</source>
        <translation>&amp;Get extract</translation>
    </message>
    <message>
        <source>&amp;Сохранить выписку в PDF…</source>
        <translation>&amp;Save extract as PDF…</translation>
    </message>
    <message>
        <source>&amp;Опции модификации</source>
        <translation>Version &amp;options</translation>
    </message>
    <message>
        <source>&amp;Корректировка стоимости по комплектности</source>
        <translation>Value &amp;adjustment for equipment</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Подержанные ТС</source>
        <translation>&amp;Used vehicles</translation>
    </message>
    <message>
        <source>&amp;Новые ТС</source>
        <translation>&amp;New vehicles</translation>
    </message>
    <message>
        <source>&amp;Руководство пользователя</source>
        <translation>User &amp;guide</translation>
    </message>
    <message>
        <source>&amp;Клавиши</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Предыдущая страница</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Следующая страница</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Документы</source>
        <translation>&amp;Documents</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Следующий и предыдущий элемент окна; список не меняет выбора</source>
        <translation>Next and previous control; a list keeps its selection</translation>
    </message>
    <message>
        <source>Следующая и предыдущая вкладка</source>
        <translation>Next and previous tab</translation>
    </message>
    <message>
        <source>Меню; подчёркнутая буква открывает пункт</source>
        <translation>The menus; an underlined letter opens its item</translation>
    </message>
    <message>
        <source>В фильтре: переход в список; на кнопке: нажатие</source>
        <translation>In a filter: on to the list; on a button: presses it</translation>
    </message>
    <message>
        <source>В списке: фильтр очищается</source>
        <translation>In a list: clears the filter</translation>
    </message>
    <message>
        <source>В списке: строка копируется</source>
        <translation>In a list: copies the row</translation>
    </message>
    <message>
        <source>Выбор строки списка</source>
        <translation>Chooses a row of a list</translation>
    </message>
    <message>
        <source>Окно закрывается</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>В поле поиска: следующее место</source>
        <translation>In the search box: the next place</translation>
    </message>
    <message>
        <source>Кнопки панели, масштаб, номер страницы и страница</source>
        <translation>The bar&apos;s buttons, the zoom, the page number and the page</translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Предварительный просмотр выписки</source>
        <translation>Print preview of the extract</translation>
    </message>
    <message>
        <source>Просмотр документа и нормо-часов</source>
        <translation>A document and the labour rates</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Cenoskop electronic edition</translation>
    </message>
    <message>
        <source>Выпуск №</source>
        <translation>Issue No. </translation>
    </message>
    <message>
        <source>цены по состоянию на </source>
        <translation>prices as of </translation>
    </message>
    <message>
        <source>Редакция программы: </source>
        <translation>Program edition: </translation>
    </message>
    <message>
        <source>Издатель: </source>
        <translation>Publisher: </translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Режим &amp;разработчика</source>
        <translation>&amp;Developer view</translation>
    </message>
    <message>
        <source>Сохранить выписку в PDF</source>
        <translation>Save extract as PDF</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Выбранный язык не запомнен: файл настроек недоступен для записи.</source>
        <translation>The chosen language is not remembered: the settings file cannot be written.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Язык ввода влияет на отображаемую информацию.</source>
        <translation>The input language affects what is shown.</translation>
    </message>
    <message>
        <source>Следите за раскладкой клавиатуры</source>
        <translation>Mind the keyboard layout</translation>
    </message>
    <message>
        <source>Получить выписку</source>
        <translation>Get extract</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Version options</translation>
    </message>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Value adjustment for equipment</translation>
    </message>
    <message>
        <source>Условные сокращения</source>
        <translation>Abbreviations</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Марка</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Тип кузова</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>Объём двигателя</source>
        <translation>Engine capacity</translation>
    </message>
    <message>
        <source>от</source>
        <translation>≥</translation>
    </message>
    <message>
        <source>до</source>
        <translation>≤</translation>
    </message>
    <message>
        <source>Очистить фильтр</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Марка </source>
        <translation>Make </translation>
    </message>
    <message>
        <source>Подержанные ТС</source>
        <translation>Used vehicles</translation>
    </message>
    <message>
        <source>Новые ТС</source>
        <translation>New vehicles</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Cenoskop electronic edition</translation>
    </message>
    <message>
        <source>версия </source>
        <translation>issue </translation>
    </message>
    <message>
        <source>: среднестатистические цены на подержанные ТС, реализуемые на территории Украины</source>
        <translation>: average prices of used vehicles sold in Ukraine</translation>
    </message>
    <message>
        <source>: цены на новые ТС, предоставленные заводами-изготовителями и их официальными дилерами</source>
        <translation>: new vehicle prices from the manufacturers and their official dealers</translation>
    </message>
</context>
<context>
    <name>NewCars</name>
    <message>
        <source>Поставщик информации: </source>
        <translation>Information supplier: </translation>
    </message>
</context>
<context>
    <name>NormHours</name>
    <message>
        <source>Документ не загружен: </source>
        <translation>Document not loaded: </translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>АР Крым</source>
        <translation>AR Crimea</translation>
    </message>
    <message>
        <source>Винницкая область</source>
        <translation>Vinnytsia Oblast</translation>
    </message>
    <message>
        <source>Волынская область</source>
        <translation>Volyn Oblast</translation>
    </message>
    <message>
        <source>Днепропетровская область</source>
        <translation>Dnipropetrovsk Oblast</translation>
    </message>
    <message>
        <source>Донецкая область</source>
        <translation>Donetsk Oblast</translation>
    </message>
    <message>
        <source>Житомирская область</source>
        <translation>Zhytomyr Oblast</translation>
    </message>
    <message>
        <source>Закарпатская область</source>
        <translation>Zakarpattia Oblast</translation>
    </message>
    <message>
        <source>Запорожская область</source>
        <translation>Zaporizhzhia Oblast</translation>
    </message>
    <message>
        <source>Ивано-Франковская область</source>
        <translation>Ivano-Frankivsk Oblast</translation>
    </message>
    <message>
        <source>Киевская область</source>
        <translation>Kyiv Oblast</translation>
    </message>
    <message>
        <source>Кировоградская область</source>
        <translation>Kirovohrad Oblast</translation>
    </message>
    <message>
        <source>Луганская область</source>
        <translation>Luhansk Oblast</translation>
    </message>
    <message>
        <source>Львовская область</source>
        <translation>Lviv Oblast</translation>
    </message>
    <message>
        <source>Николаевская область</source>
        <translation>Mykolaiv Oblast</translation>
    </message>
    <message>
        <source>Одесская область</source>
        <translation>Odesa Oblast</translation>
    </message>
    <message>
        <source>Полтавская область</source>
        <translation>Poltava Oblast</translation>
    </message>
    <message>
        <source>Ровенская область</source>
        <translation>Rivne Oblast</translation>
    </message>
    <message>
        <source>Сумская область</source>
        <translation>Sumy Oblast</translation>
    </message>
    <message>
        <source>Тернопольская область</source>
        <translation>Ternopil Oblast</translation>
    </message>
    <message>
        <source>Харьковская область</source>
        <translation>Kharkiv Oblast</translation>
    </message>
    <message>
        <source>Херсонская область</source>
        <translation>Kherson Oblast</translation>
    </message>
    <message>
        <source>Хмельницкая область</source>
        <translation>Khmelnytskyi Oblast</translation>
    </message>
    <message>
        <source>Черкасская область</source>
        <translation>Cherkasy Oblast</translation>
    </message>
    <message>
        <source>Черниговская область</source>
        <translation>Chernihiv Oblast</translation>
    </message>
    <message>
        <source>Черновицкая область</source>
        <translation>Chernivtsi Oblast</translation>
    </message>
    <message>
        <source>грузовые ТС и автобусы</source>
        <translation>lorries and buses</translation>
    </message>
    <message>
        <source>Встроенный просмотр PDF в этой сборке недоступен</source>
        <translation>The built-in PDF viewer is not available in this build</translation>
    </message>
    <message>
        <source>Стоимость нормо-часа ремонтно-восстановительных работ</source>
        <translation>Labour rates per standard hour for repair and restoration work</translation>
    </message>
    <message>
        <source>Файл с нормо-часами не найден </source>
        <translation>The labour-rate file was not found </translation>
    </message>
    <message>
        <source>Файл с нормо-часами повреждён и не может быть показан </source>
        <translation>The labour-rate file is damaged and cannot be shown </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Сидения с развитой боковой (поясничной) поддержкой</source>
        <translation>Seats with extended side (lumbar) support</translation>
    </message>
    <message>
        <source>Подкрылки пластиковые</source>
        <translation>Plastic wheel arch liners</translation>
    </message>
    <message>
        <source>Противосолнечные шторки</source>
        <translation>Sun blinds</translation>
    </message>
    <message>
        <source>Шторки багажника</source>
        <translation>Luggage compartment blinds</translation>
    </message>
    <message>
        <source>FIAT код (иммобилайзер)</source>
        <translation>FIAT Code (immobiliser)</translation>
    </message>
    <message>
        <source>Подлокотник</source>
        <translation>Armrest</translation>
    </message>
    <message>
        <source>Климат контроль с разделяемыми потоками воздуха</source>
        <translation>Climate control with split air flow</translation>
    </message>
    <message>
        <source>Подголовники сидений (в том числе и задние)</source>
        <translation>Seat head restraints (rear ones too)</translation>
    </message>
    <message>
        <source>2-х секционное сидение (1/3, 40/60. 50/50)</source>
        <translation>Split seat, 2 sections (1/3, 40/60, 50/50)</translation>
    </message>
    <message>
        <source>Дополнительный обогреватель</source>
        <translation>Auxiliary heater</translation>
    </message>
    <message>
        <source>Кожаный салон</source>
        <translation>Leather interior</translation>
    </message>
    <message>
        <source>Инерционные ремни безопасности</source>
        <translation>Inertia-reel seat belts</translation>
    </message>
    <message>
        <source>Отделка руля и рукоятки переключения скоростей из кожи (дерева) </source>
        <translation>Leather (wood) steering wheel and gear knob </translation>
    </message>
    <message>
        <source>Отделка руля кожей (дерева)</source>
        <translation>Leather (wood) steering wheel</translation>
    </message>
    <message>
        <source>Крышка топливного бака с замком</source>
        <translation>Locking fuel filler cap</translation>
    </message>
    <message>
        <source>Круиз контроль</source>
        <translation>Cruise control</translation>
    </message>
    <message>
        <source>Элементы экстерьера окрашены в цвет кузова</source>
        <translation>Body-coloured exterior trim</translation>
    </message>
    <message>
        <source>Раздвижное заднее сидение</source>
        <translation>Sliding rear seat</translation>
    </message>
    <message>
        <source>Звукоизоляция кабины</source>
        <translation>Cab sound insulation</translation>
    </message>
    <message>
        <source>Контроль стоянки</source>
        <translation>Parking control</translation>
    </message>
    <message>
        <source>2-х створчатая задняя дверь с окнами</source>
        <translation>Twin rear doors with windows</translation>
    </message>
    <message>
        <source>Боковая застекленная дверь</source>
        <translation>Glazed side door</translation>
    </message>
    <message>
        <source>Боковая сдвижная дверь</source>
        <translation>Sliding side door</translation>
    </message>
    <message>
        <source>Подножка</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Рoзетка на 12 V</source>
        <translation>12 V socket</translation>
    </message>
    <message>
        <source>Переключатели на руле</source>
        <translation>Steering wheel controls</translation>
    </message>
    <message>
        <source>Передние брызговики</source>
        <translation>Front mud flaps</translation>
    </message>
    <message>
        <source>Стопорная решетка багажника</source>
        <translation>Luggage compartment guard</translation>
    </message>
    <message>
        <source>Декоративные коврики салона</source>
        <translation>Decorative floor mats</translation>
    </message>
    <message>
        <source>Запасное колесо уменьшенного размера</source>
        <translation>Space-saver spare wheel</translation>
    </message>
    <message>
        <source>Разводка для мобильного телефона</source>
        <translation>Mobile phone wiring</translation>
    </message>
    <message>
        <source>Специальные колпаки  на колесах</source>
        <translation>Special wheel covers</translation>
    </message>
    <message>
        <source>Пластиковые &quot;молдинги&quot;</source>
        <translation>Plastic mouldings</translation>
    </message>
    <message>
        <source>Запасное колесо обычных размеров</source>
        <translation>Full-size spare wheel</translation>
    </message>
    <message>
        <source>Стабилизатор поперечной устойчивости</source>
        <translation>Anti-roll bar</translation>
    </message>
    <message>
        <source>Дистанционное управление откр\закр. дверей</source>
        <translation>Remote door locking</translation>
    </message>
    <message>
        <source>Регулируемая рулевая колонка</source>
        <translation>Adjustable steering column</translation>
    </message>
    <message>
        <source>Электроподъемники передних стекол</source>
        <translation>Electric front windows</translation>
    </message>
    <message>
        <source>Атермические стекла</source>
        <translation>Heat-reflecting glass</translation>
    </message>
    <message>
        <source>Зеркала заднего вида наружные с механическим приводом</source>
        <translation>Manually adjustable door mirrors</translation>
    </message>
    <message>
        <source>Электрический привод и обогрев внешних зеркал заднего вида</source>
        <translation>Electric heated door mirrors</translation>
    </message>
    <message>
        <source>Тахометр</source>
        <translation>Rev counter</translation>
    </message>
    <message>
        <source>Электрический корректор света фар</source>
        <translation>Electric headlamp levelling</translation>
    </message>
    <message>
        <source>Разводка для  авторадио</source>
        <translation>Car radio wiring</translation>
    </message>
    <message>
        <source>Внесерийная задняя подвеска</source>
        <translation>Non-standard rear suspension</translation>
    </message>
    <message>
        <source>Разводка для дополнительной аккумуляторной батареи</source>
        <translation>Wiring for an extra battery</translation>
    </message>
    <message>
        <source>Радиоподготовка</source>
        <translation>Radio preparation</translation>
    </message>
    <message>
        <source>Задний противотуманный фонарь</source>
        <translation>Rear fog lamp</translation>
    </message>
    <message>
        <source>Противотуманные фары</source>
        <translation>Fog lamps</translation>
    </message>
    <message>
        <source>Отделка салона древесиной ценных пород</source>
        <translation>Fine wood interior trim</translation>
    </message>
    <message>
        <source>Датчик света и дождя</source>
        <translation>Light and rain sensor</translation>
    </message>
    <message>
        <source>Воздушная подушка безопасности</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>ABS</source>
        <translation>ABS</translation>
    </message>
    <message>
        <source>Кондиционер</source>
        <translation>Air conditioning</translation>
    </message>
    <message>
        <source>Очиститель воздуха или воздушный фильтр</source>
        <translation>Air purifier or air filter</translation>
    </message>
    <message>
        <source>Система активного регулирования дорожного просвета</source>
        <translation>Active ground clearance control</translation>
    </message>
    <message>
        <source>Пакет алюминий (отделка интерьера и экстерьера алюминием)</source>
        <translation>Aluminium pack (interior and exterior aluminium trim)</translation>
    </message>
    <message>
        <source>Механизм автоматической блокировки перемещения ремня безопасности</source>
        <translation>Automatic seat belt locking</translation>
    </message>
    <message>
        <source>Генератор переменного тока</source>
        <translation>Alternator</translation>
    </message>
    <message>
        <source>Автомагнитола</source>
        <translation>Car radio</translation>
    </message>
    <message>
        <source>Антенна</source>
        <translation>Aerial</translation>
    </message>
    <message>
        <source>Система автоматического контроля устойчивости</source>
        <translation>Automatic stability control</translation>
    </message>
    <message>
        <source>Автоматическая КПП</source>
        <translation>Automatic gearbox</translation>
    </message>
    <message>
        <source>Противоугонная сигнализация на проникновение</source>
        <translation>Anti-theft alarm (intrusion)</translation>
    </message>
    <message>
        <source>Противоугонная сигнализация на проникновение и буксировку</source>
        <translation>Anti-theft alarm (intrusion and towing)</translation>
    </message>
    <message>
        <source>Легкосплавные диски</source>
        <translation>Alloy wheels</translation>
    </message>
    <message>
        <source>Полный привод</source>
        <translation>All-wheel drive</translation>
    </message>
    <message>
        <source>Система экстренного торможения</source>
        <translation>Brake assist</translation>
    </message>
    <message>
        <source>Система Bluetooth Hands Free (свободные руки)</source>
        <translation>Bluetooth hands-free system</translation>
    </message>
    <message>
        <source>Система контроля над торможением на поворотах</source>
        <translation>Cornering brake control</translation>
    </message>
    <message>
        <source>Центральный замок</source>
        <translation>Central locking</translation>
    </message>
    <message>
        <source>Хром пакет (ручки дверей, бампер, радиаторная решетка, отделка салона)</source>
        <translation>Chrome pack (door handles, bumper, grille, interior trim)</translation>
    </message>
    <message>
        <source>Бесступенчатый вариатор</source>
        <translation>Continuously variable transmission</translation>
    </message>
    <message>
        <source>Пакет для холодной погоды</source>
        <translation>Cold weather pack</translation>
    </message>
    <message>
        <source>Противоударные стойки дверей</source>
        <translation>Side impact door beams</translation>
    </message>
    <message>
        <source>Система контроля над торможением</source>
        <translation>Brake control system</translation>
    </message>
    <message>
        <source>Система управления центральным дифференциалом</source>
        <translation>Centre differential control</translation>
    </message>
    <message>
        <source>Датчик контроля давления шин</source>
        <translation>Tyre pressure sensor</translation>
    </message>
    <message>
        <source>Система динамического контроля устойчивости</source>
        <translation>Dynamic stability control</translation>
    </message>
    <message>
        <source>Система стабилизации и контроля тяги</source>
        <translation>Stability and traction control</translation>
    </message>
    <message>
        <source>Система электронного распределения тормозного усилия</source>
        <translation>Electronic brake-force distribution</translation>
    </message>
    <message>
        <source>Электронная блокировка дифференциала</source>
        <translation>Electronic differential lock</translation>
    </message>
    <message>
        <source>Электроусилитель руля</source>
        <translation>Electric power steering</translation>
    </message>
    <message>
        <source>Программа электронной стабилизации движения</source>
        <translation>Electronic stability programme</translation>
    </message>
    <message>
        <source>Система интеллектуального впрыска топлива</source>
        <translation>Intelligent fuel injection</translation>
    </message>
    <message>
        <source>Навигационная система</source>
        <translation>Navigation system</translation>
    </message>
    <message>
        <source>Встроенный телефон стандарта GSM</source>
        <translation>Built-in GSM telephone</translation>
    </message>
    <message>
        <source>Система ограничения скорости спуска</source>
        <translation>Hill descent control</translation>
    </message>
    <message>
        <source>Регулируемые сиденья (в том числе и пассажирские)</source>
        <translation>Adjustable seats (passenger ones too)</translation>
    </message>
    <message>
        <source>Передние сидения обогреваемые</source>
        <translation>Heated front seats</translation>
    </message>
    <message>
        <source>Задние сидения обогреваемые</source>
        <translation>Heated rear seats</translation>
    </message>
    <message>
        <source>Омыватель передних фар</source>
        <translation>Headlamp washers</translation>
    </message>
    <message>
        <source>Ключ карта (запуска двигателя, закрытия дверей и д.р.)</source>
        <translation>Key card (engine start, door locking etc.)</translation>
    </message>
    <message>
        <source>Крепления для детского сиденья ISO FIX</source>
        <translation>ISOFIX child seat mountings</translation>
    </message>
    <message>
        <source>Жидкокристаллический монитор</source>
        <translation>LCD monitor</translation>
    </message>
    <message>
        <source>Окраска индивидуальной(эксклюзивной) эмалью или лаком</source>
        <translation>Individual (exclusive) paint or lacquer</translation>
    </message>
    <message>
        <source>Окраска эмалью &quot;металлик&quot;</source>
        <translation>Metallic paint</translation>
    </message>
    <message>
        <source>Окраска эмалью &quot;перламутр&quot;</source>
        <translation>Pearlescent paint</translation>
    </message>
    <message>
        <source>Дифференциал повышенного трения</source>
        <translation>Limited-slip differential</translation>
    </message>
    <message>
        <source>Механическая КПП</source>
        <translation>Manual gearbox</translation>
    </message>
    <message>
        <source>Усилитель тормозного момента</source>
        <translation>Brake booster</translation>
    </message>
    <message>
        <source>Система поддержания постоянного клиренса (Volvo)</source>
        <translation>Constant ground clearance (Volvo)</translation>
    </message>
    <message>
        <source>Электронная система парковки</source>
        <translation>Electronic parking aid</translation>
    </message>
    <message>
        <source>Панель крыши стеклянная (панорамная крыша)</source>
        <translation>Glass roof panel (panoramic roof)</translation>
    </message>
    <message>
        <source>Гидроусилитель руля</source>
        <translation>Power steering</translation>
    </message>
    <message>
        <source>Подъемники всех стекол с электрическим приводом</source>
        <translation>Electric windows all round</translation>
    </message>
    <message>
        <source>Сиденья Recaro</source>
        <translation>Recaro seats</translation>
    </message>
    <message>
        <source>Крыша складываемая</source>
        <translation>Folding roof</translation>
    </message>
    <message>
        <source>Рейлинги</source>
        <translation>Roof rails</translation>
    </message>
    <message>
        <source>Спойлер</source>
        <translation>Spoiler</translation>
    </message>
    <message>
        <source>Система антиопрокидывания</source>
        <translation>Rollover stability control</translation>
    </message>
    <message>
        <source>Роботизированная КПП</source>
        <translation>Automated manual gearbox</translation>
    </message>
    <message>
        <source>Заднее стекло обогреваемое с очистителем</source>
        <translation>Heated rear window with wiper</translation>
    </message>
    <message>
        <source>Спорт-пакет (подвеска,спойлер,боковые накладки,выхлоп,спортивный руль и д.р.)</source>
        <translation>Sport pack (suspension, spoiler, side skirts, exhaust, sports steering wheel etc.)</translation>
    </message>
    <message>
        <source>Регулируемый клиренс</source>
        <translation>Adjustable ground clearance</translation>
    </message>
    <message>
        <source>Люк</source>
        <translation>Sunroof</translation>
    </message>
    <message>
        <source>Пневматическая задняя подвеска</source>
        <translation>Rear air suspension</translation>
    </message>
    <message>
        <source>Остекление тонированное</source>
        <translation>Tinted glass</translation>
    </message>
    <message>
        <source>Противобуксовочная система</source>
        <translation>Traction control</translation>
    </message>
    <message>
        <source>Двойной люк</source>
        <translation>Twin sunroof</translation>
    </message>
    <message>
        <source>Система динамического контроля движения автомобиля</source>
        <translation>Vehicle dynamics control</translation>
    </message>
    <message>
        <source>Система курсовой устойчивости</source>
        <translation>Vehicle stability control</translation>
    </message>
    <message>
        <source>Галогенные фары</source>
        <translation>Halogen headlamps</translation>
    </message>
    <message>
        <source>Кожанный салон Alcantara</source>
        <translation>Alcantara upholstery</translation>
    </message>
    <message>
        <source>Кожанный салон semi-aniline</source>
        <translation>Semi-aniline leather interior</translation>
    </message>
    <message>
        <source>CD плеер</source>
        <translation>CD player</translation>
    </message>
    <message>
        <source>CD-changer (6)</source>
        <translation>CD changer (6)</translation>
    </message>
    <message>
        <source>CD плеер Marc Levinson</source>
        <translation>Marc Levinson CD player</translation>
    </message>
    <message>
        <source>CD плеер Sony</source>
        <translation>Sony CD player</translation>
    </message>
    <message>
        <source>автомагнитола Lexus</source>
        <translation>Lexus car radio</translation>
    </message>
    <message>
        <source>CD-changer (6) Infiniti</source>
        <translation>Infiniti CD changer (6)</translation>
    </message>
    <message>
        <source>CD-changer (6) Mark Levinson</source>
        <translation>Mark Levinson CD changer (6)</translation>
    </message>
    <message>
        <source>DVD проигрыватель</source>
        <translation>DVD player</translation>
    </message>
    <message>
        <source>GPS Lexus</source>
        <translation>Lexus GPS</translation>
    </message>
    <message>
        <source>Обивка салона велюром</source>
        <translation>Velour upholstery</translation>
    </message>
    <message>
        <source>Обивка салона кожа/ткань</source>
        <translation>Leather/cloth upholstery</translation>
    </message>
    <message>
        <source>Обивка салона кожа/кожезаменитель</source>
        <translation>Leather/leatherette upholstery</translation>
    </message>
    <message>
        <source>Газобалонное оборудование</source>
        <translation>LPG equipment</translation>
    </message>
    <message>
        <source>1 подушка безопасности</source>
        <translation>1 airbag</translation>
    </message>
    <message>
        <source>2 подушки безопасности</source>
        <translation>2 airbags</translation>
    </message>
    <message>
        <source>4 подушки безопасности</source>
        <translation>4 airbags</translation>
    </message>
    <message>
        <source>10 подушек безопасности</source>
        <translation>10 airbags</translation>
    </message>
    <message>
        <source>11 подушек безопасности</source>
        <translation>11 airbags</translation>
    </message>
    <message>
        <source>5 подушек безопасности</source>
        <translation>5 airbags</translation>
    </message>
    <message>
        <source>6 подушек безопасности</source>
        <translation>6 airbags</translation>
    </message>
    <message>
        <source>7 подушек безопасности</source>
        <translation>7 airbags</translation>
    </message>
    <message>
        <source>8 подушек безопасности</source>
        <translation>8 airbags</translation>
    </message>
    <message>
        <source>9 подушек безопасности</source>
        <translation>9 airbags</translation>
    </message>
    <message>
        <source>Легкосплавные диски 14&quot;</source>
        <translation>14&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 15&quot;</source>
        <translation>15&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 16&quot;</source>
        <translation>16&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 17&quot;</source>
        <translation>17&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 18&quot;</source>
        <translation>18&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 19&quot;</source>
        <translation>19&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Легкосплавные диски 20&quot;</source>
        <translation>20&quot; alloy wheels</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Trip computer</translation>
    </message>
    <message>
        <source>Система контроля за торможением двигателя</source>
        <translation>Engine drag torque control</translation>
    </message>
    <message>
        <source>Электропривод передних сидений</source>
        <translation>Electric front seats</translation>
    </message>
    <message>
        <source>Механический люк</source>
        <translation>Manual sunroof</translation>
    </message>
    <message>
        <source>Продольно регулируемое заднее сиденье</source>
        <translation>Fore-and-aft adjustable rear seat</translation>
    </message>
    <message>
        <source>Цветная камера заднего вида</source>
        <translation>Colour reversing camera</translation>
    </message>
    <message>
        <source>Термометр наружный</source>
        <translation>Outside thermometer</translation>
    </message>
    <message>
        <source>Электропривод складывания зеркал</source>
        <translation>Power-folding mirrors</translation>
    </message>
    <message>
        <source>Тягово-сцепное устройство (фаркоп)</source>
        <translation>Tow bar</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Модель ТС</source>
        <translation>Vehicle model</translation>
    </message>
    <message>
        <source>Ошибка с процентом падения</source>
        <translation>Error in the decline percentage</translation>
    </message>
    <message>
        <source>Марка ТС</source>
        <translation>Vehicle make</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Предл.:</source>
        <translation>Asking:</translation>
    </message>
    <message>
        <source>Прод.:</source>
        <translation>Selling:</translation>
    </message>
    <message>
        <source>Пробег:</source>
        <translation>Mileage:</translation>
    </message>
    <message>
        <source>% падения:</source>
        <translation>% decl.:</translation>
    </message>
    <message>
        <source>Приведенная Цн: </source>
        <translation>Adjusted new price: </translation>
    </message>
    <message>
        <source>Категория по пробегу: </source>
        <translation>Mileage category: </translation>
    </message>
    <message>
        <source>Среднегодовой норм.пробег, тыс.км: </source>
        <translation>Std. annual mileage, th. km: </translation>
    </message>
</context>
<context>
    <name>VehicleTypes</name>
    <message>
        <source>Задний</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>Передний</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Полный</source>
        <translation>All-wheel</translation>
    </message>
    <message>
        <source>-- любой --</source>
        <translation>-- any --</translation>
    </message>
    <message>
        <source>Седан</source>
        <translation>Saloon</translation>
    </message>
    <message>
        <source>Купе</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Хетчбек</source>
        <translation>Hatchback</translation>
    </message>
    <message>
        <source>Универсал</source>
        <translation>Estate</translation>
    </message>
    <message>
        <source>Кабриолет</source>
        <translation>Convertible</translation>
    </message>
    <message>
        <source>Внедорожник</source>
        <translation>Off-roader</translation>
    </message>
    <message>
        <source>Минивэн</source>
        <translation>Minivan</translation>
    </message>
    <message>
        <source>Пикап</source>
        <translation>Pick-up</translation>
    </message>
    <message>
        <source>Родстер</source>
        <translation>Roadster</translation>
    </message>
    <message>
        <source>Фургон</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Лифтбек</source>
        <translation>Liftback</translation>
    </message>
    <message>
        <source>Бортовой</source>
        <translation>Dropside</translation>
    </message>
    <message>
        <source>Грузовой бортовой</source>
        <translation>Dropside lorry</translation>
    </message>
    <message>
        <source>Седельный тягач</source>
        <translation>Tractor unit</translation>
    </message>
    <message>
        <source>Самосвал</source>
        <translation>Tipper</translation>
    </message>
    <message>
        <source>Микроавтобус</source>
        <translation>Minibus</translation>
    </message>
    <message>
        <source>Автобус</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Бензин</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Дизель</source>
        <translation>Diesel</translation>
    </message>
</context>
</TS>
