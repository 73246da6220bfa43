<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Access</name>
    <message>
        <source>Марки</source>
        <translation>Марки</translation>
    </message>
    <message>
        <source>Список марок подержанных ТС</source>
        <translation>Перелік марок вживаних КТЗ</translation>
    </message>
    <message>
        <source>Модели</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <source>Модели выбранной марки</source>
        <translation>Моделі вибраної марки</translation>
    </message>
    <message>
        <source>Характеристики</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Характеристики выбранной модели</source>
        <translation>Характеристики вибраної моделі</translation>
    </message>
    <message>
        <source>Цены по годам выпуска</source>
        <translation>Ціни за роками випуску</translation>
    </message>
    <message>
        <source>Цены выбранной модели по годам выпуска</source>
        <translation>Ціни вибраної моделі за роками випуску</translation>
    </message>
    <message>
        <source>Объём двигателя от</source>
        <translation>Об’єм двигуна від</translation>
    </message>
    <message>
        <source>Объём двигателя до</source>
        <translation>Об’єм двигуна до</translation>
    </message>
    <message>
        <source>Среднегодовой нормативный пробег</source>
        <translation>Середньорічний нормативний пробіг</translation>
    </message>
    <message>
        <source>Значение коэффициента Кз</source>
        <translation>Значення коефіцієнта Кз</translation>
    </message>
    <message>
        <source>Аналог модели</source>
        <translation>Аналог моделі</translation>
    </message>
    <message>
        <source>Приведенная цена нового ТС</source>
        <translation>Приведена ціна нового КТЗ</translation>
    </message>
    <message>
        <source>Категория по пробегу</source>
        <translation>Категорія за пробігом</translation>
    </message>
    <message>
        <source>Марки новых ТС</source>
        <translation>Марки нових КТЗ</translation>
    </message>
    <message>
        <source>Модели и цены новых ТС</source>
        <translation>Моделі та ціни нових КТЗ</translation>
    </message>
    <message>
        <source>Выбранная модель</source>
        <translation>Вибрана модель</translation>
    </message>
    <message>
        <source>Цена выбранной модели</source>
        <translation>Ціна вибраної моделі</translation>
    </message>
    <message>
        <source>Поставщик</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Список условных сокращений</source>
        <translation>Список умовних скорочень</translation>
    </message>
    <message>
        <source>Другие кнопки панели</source>
        <translation>Інші кнопки панелі</translation>
    </message>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Коригування вартості за комплектністю</translation>
    </message>
    <message>
        <source>Области</source>
        <translation>Області</translation>
    </message>
    <message>
        <source>Выбор области показывает её страницу</source>
        <translation>Вибір області показує її сторінку</translation>
    </message>
    <message>
        <source>Нормо-часы</source>
        <translation>Нормо-години</translation>
    </message>
    <message>
        <source>Документ с нормо-часами</source>
        <translation>Документ із нормо-годинами</translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности</source>
        <translation>Ціна пропозиції з урахуванням комплектності</translation>
    </message>
    <message>
        <source>Сумма корректировок</source>
        <translation>Сума коригувань</translation>
    </message>
    <message>
        <source>Цена продажи</source>
        <translation>Ціна продажу</translation>
    </message>
</context>
<context>
    <name>Characteristics</name>
    <message>
        <source>Тип кузова:</source>
        <translation>Тип кузова:</translation>
    </message>
    <message>
        <source>Объем двигателя, см3:</source>
        <translation>Об’єм двигуна, см3:</translation>
    </message>
    <message>
        <source>Количество цилиндров:</source>
        <translation>Кількість циліндрів:</translation>
    </message>
    <message>
        <source>Мощность двигателя, кВт:</source>
        <translation>Потужність двигуна, кВт:</translation>
    </message>
    <message>
        <source>Мощность двигателя, л.с.:</source>
        <translation>Потужність двигуна, к.с.:</translation>
    </message>
    <message>
        <source>Тип двигателя:</source>
        <translation>Тип двигуна:</translation>
    </message>
    <message>
        <source>Привод:</source>
        <translation>Привід:</translation>
    </message>
    <message>
        <source>Снаряженная масса, кг:</source>
        <translation>Маса в спорядженому стані, кг:</translation>
    </message>
    <message>
        <source>Максимальная разрешенная масса, кг:</source>
        <translation>Повна маса, кг:</translation>
    </message>
    <message>
        <source>Масло моторное:</source>
        <translation>Моторна олива:</translation>
    </message>
    <message>
        <source>Масло для МКПП:</source>
        <translation>Олива для МКПП:</translation>
    </message>
    <message>
        <source>Масло для АКПП:</source>
        <translation>Олива для АКПП:</translation>
    </message>
    <message>
        <source>Хладагент:</source>
        <translation>Холодоагент:</translation>
    </message>
    <message>
        <source>Длина, мм:</source>
        <translation>Довжина, мм:</translation>
    </message>
    <message>
        <source>Ширина, мм:</source>
        <translation>Ширина, мм:</translation>
    </message>
    <message>
        <source>Высота, мм:</source>
        <translation>Висота, мм:</translation>
    </message>
    <message>
        <source>Колесная база, мм:</source>
        <translation>Колісна база, мм:</translation>
    </message>
    <message>
        <source>Значение Кз: </source>
        <translation>Значення Кз: </translation>
    </message>
    <message>
        <source>Аналог: </source>
        <translation>Аналог: </translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Вставьте оригинальный компакт-диск и укажите его папку</source>
        <translation>Вставте оригінальний компакт-диск і вкажіть його папку</translation>
    </message>
    <message>
        <source>ЦЕНОСКОП</source>
        <translation>ЦІНОСКОП</translation>
    </message>
    <message>
        <source>Средние цены на автомобили в Украине</source>
        <translation>Середні ціни на автомобілі в Україні</translation>
    </message>
    <message>
        <source>электронная версия печатного справочника</source>
        <translation>електронна версія друкованого довідника</translation>
    </message>
    <message>
        <source>Подержанные и новые автомобили, автобусы и грузовые ТС:
цены, характеристики, комплектация, нормо-часы ремонта.</source>
        <translation>Вживані та нові автомобілі, автобуси й вантажні КТЗ:
ціни, характеристики, комплектація, нормо-години ремонту.</translation>
    </message>
    <message>
        <source>Ценоскоп</source>
        <translation>Ціноскоп</translation>
    </message>
    <message>
        <source>От редактора</source>
        <translation>Від редактора</translation>
    </message>
    <message>
        <source>Наука и практика</source>
        <translation>Наука і практика</translation>
    </message>
    <message>
        <source>Как пользоваться Ценоскоп</source>
        <translation>Як користуватися Ціноскопом</translation>
    </message>
    <message>
        <source>Корректировка стоимости</source>
        <translation>Коригування вартості</translation>
    </message>
    <message>
        <source>Условные обозначения оборудования</source>
        <translation>Умовні позначення обладнання</translation>
    </message>
    <message>
        <source>Запуск &quot;Ценоскоп&quot;</source>
        <translation>Запуск «Ціноскоп»</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Архив&quot;</source>
        <translation>Про програму «Ціноскоп-Архів»</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Мото&quot;</source>
        <translation>Про програму «Ціноскоп-Мото»</translation>
    </message>
    <message>
        <source>О программе &quot;Ценоскоп-Спецтехника&quot;</source>
        <translation>Про програму «Ціноскоп-Спецтехніка»</translation>
    </message>
    <message>
        <source>О программе &quot;Калькулятор ремонта&quot;</source>
        <translation>Про програму «Калькулятор ремонту»</translation>
    </message>
    <message>
        <source>О программе &quot;Отчёт оценщика&quot;</source>
        <translation>Про програму «Звіт оцінювача»</translation>
    </message>
    <message>
        <source>Как заказать продукцию</source>
        <translation>Як замовити продукцію</translation>
    </message>
    <message>
        <source>Продукция %1 года</source>
        <translation>Продукція %1 року</translation>
    </message>
    <message>
        <source>Прайс-лист</source>
        <translation>Прайс-лист</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Електронна версія «Ціноскоп»</translation>
    </message>
    <message>
        <source>Оглавление:</source>
        <translation>Зміст:</translation>
    </message>
    <message>
        <source>Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0</source>
        <translation>Для перегляду цього файлу потрібно встановити Adobe Acrobat Reader 7.0</translation>
    </message>
    <message>
        <source>    Если у вас выпуск Ценоскоп позже 50, то инсталлятор может находится </source>
        <translation>    Якщо у вас випуск Ціноскопа, новіший за 50-й, інсталятор може бути </translation>
    </message>
    <message>
        <source>    на оригинальном компакт-диске в директории \Distrib\</source>
        <translation>    на оригінальному компакт-диску в папці \Distrib\</translation>
    </message>
    <message>
        <source>    Иначе скачайте Acrobat Reader 7.0 из интернета.</source>
        <translation>    Інакше завантажте Acrobat Reader 7.0 з інтернету.</translation>
    </message>
    <message>
        <source>Желаете установить Acrobat Reader 7.0 с оригинального компакт-диска?</source>
        <translation>Бажаєте встановити Acrobat Reader 7.0 з оригінального компакт-диска?</translation>
    </message>
    <message>
        <source>Обратитесь к разработчикам</source>
        <translation>Зверніться до розробників</translation>
    </message>
    <message>
        <source>Скачайте его из интернета.</source>
        <translation>Завантажте його з інтернету.</translation>
    </message>
    <message>
        <source>Стоимость нормо-часа</source>
        <translation>Вартість нормо-години</translation>
    </message>
    <message>
        <source>ремонтно-восстановительных работ</source>
        <translation>ремонтно-відновлювальних робіт</translation>
    </message>
    <message>
        <source>Файл не найден </source>
        <translation>Файл не знайдено </translation>
    </message>
    <message>
        <source>Файл Acrobat Reader 7.0 на диске не найден.</source>
        <translation>Файл Acrobat Reader 7.0 на диску не знайдено.</translation>
    </message>
    <message>
        <source>Цены по состоянию
на </source>
        <translation>Ціни станом
на </translation>
    </message>
    <message>
        <source>Документ не удалось открыть: нет программы для просмотра PDF.</source>
        <translation>Документ не вдалося відкрити: немає програми для перегляду PDF.</translation>
    </message>
</context>
<context>
    <name>Equipment</name>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Коригування вартості за комплектністю</translation>
    </message>
    <message>
        <source>для данног ТС цены по годам не заданы</source>
        <translation>Для цього КТЗ ціни за роками не задано</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Опції модифікації</translation>
    </message>
    <message>
        <source>Перечень опций не приводится</source>
        <translation>Перелік опцій не наводиться</translation>
    </message>
    <message>
        <source>Корректировка стоимости по фактору комплектности отсутствует</source>
        <translation>Коригування вартості за чинником комплектності відсутнє</translation>
    </message>
    <message>
        <source>Оборудование</source>
        <translation>Обладнання</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Нов.</source>
        <translation>Нова ціна</translation>
    </message>
    <message>
        <source>Нов</source>
        <translation>Нова ціна</translation>
    </message>
    <message>
        <source>есть на ТС</source>
        <translation>є на КТЗ</translation>
    </message>
    <message>
        <source>Сумма корректировок: </source>
        <translation>Сума коригувань: </translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности: </source>
        <translation>Ціна пропозиції з урахуванням комплектності: </translation>
    </message>
    <message>
        <source>Цена продажи приведена без учета комплектности.</source>
        <translation>Ціну продажу наведено без урахування комплектності.</translation>
    </message>
    <message>
        <source>Сумма корректировок слишком велика: отметка не принята, сумма не изменилась.</source>
        <translation>Сума коригувань завелика: позначку не прийнято, суму не змінено.</translation>
    </message>
    <message>
        <source>Цена предл. с учетом комплектности: 	</source>
        <translation>Ціна пропоз. з урах. комплектності: 	</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Строка длиннее </source>
        <translation>Рядок довший за </translation>
    </message>
    <message>
        <source> байт</source>
        <translation> байтів</translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>Файл </translation>
    </message>
    <message>
        <source> повреждён: в нём меньше </source>
        <translation> пошкоджено: у ньому менше ніж </translation>
    </message>
    <message>
        <source> строк (</source>
        <translation> рядків (</translation>
    </message>
    <message>
        <source> повреждён: в строке </source>
        <translation> пошкоджено: рядок </translation>
    </message>
    <message>
        <source> меньше 9 символов</source>
        <translation> коротший за 9 символів</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл </source>
        <translation>Не вдається прочитати файл </translation>
    </message>
    <message>
        <source>Не найден файл </source>
        <translation>Не знайдено файл </translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файлу заборонено</translation>
    </message>
    <message>
        <source>I/O error </source>
        <translation>Помилка введення-виведення </translation>
    </message>
    <message>
        <source>&apos; is not a valid integer value</source>
        <translation>&apos; не є допустимим цілим числом</translation>
    </message>
    <message>
        <source>&apos; is not a valid floating point value</source>
        <translation>&apos; не є допустимим дробовим числом</translation>
    </message>
    <message>
        <source>UnCryptString failed</source>
        <translation>UnCryptString: рядок не розшифровано</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неприпустима операція з дробовим числом</translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, рядок </translation>
    </message>
    <message>
        <source> слишком велик: </source>
        <translation> надто великий: розмір </translation>
    </message>
    <message>
        <source> байт, а файл данных вмещает не больше </source>
        <translation> Б, а файл даних уміщує не більше ніж </translation>
    </message>
    <message>
        <source>: у марки должны быть код и название</source>
        <translation>: марка повинна мати код і назву</translation>
    </message>
</context>
<context>
    <name>Extract</name>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Ценоскоп: выписка</source>
        <translation>Ціноскоп: витяг</translation>
    </message>
    <message>
        <source>   Технические характеристики ТС:</source>
        <translation>   Технічні характеристики КТЗ:</translation>
    </message>
    <message>
        <source>Вы желаете включить в выписку опции модификации?</source>
        <translation>Додати до витягу опції модифікації?</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Опції модифікації</translation>
    </message>
    <message>
        <source>Выписка не составлена: для выбранной модели не указана цена ни за один год выпуска.</source>
        <translation>Витяг не складено: для вибраної моделі не вказано ціну за жоден рік випуску.</translation>
    </message>
    <message>
        <source>ЦЕНОСКОП</source>
        <translation>ЦІНОСКОП</translation>
    </message>
    <message>
        <source>справочник цен</source>
        <translation>довідник цін</translation>
    </message>
    <message>
        <source>на транспортные средства</source>
        <translation>на транспортні засоби</translation>
    </message>
    <message>
        <source>Источник информации:</source>
        <translation>Джерело інформації:</translation>
    </message>
    <message>
        <source>Свидетельство о государственной регистрации серия КВ №13207-2191Р от 18.09.2007</source>
        <translation>Свідоцтво про державну реєстрацію серії КВ № 13207-2191Р від 18.09.2007</translation>
    </message>
    <message>
        <source>выдано Министерством юстиции Украины</source>
        <translation>видане Міністерством юстиції України</translation>
    </message>
    <message>
        <source>Модель ТС:</source>
        <translation>Модель КТЗ:</translation>
    </message>
    <message>
        <source>Год изготовления выпуска:</source>
        <translation>Рік виготовлення:</translation>
    </message>
    <message>
        <source>Цена предложения, у.е.:</source>
        <translation>Ціна пропозиції, у.о.:</translation>
    </message>
    <message>
        <source>Цена продажи, у.е.:</source>
        <translation>Ціна продажу, у.о.:</translation>
    </message>
    <message>
        <source>Среднегодовой нормативный пробег, тыс. км:</source>
        <translation>Середньорічний нормативний пробіг, тис. км:</translation>
    </message>
    <message>
        <source>Среднестатистический пробег, тыс. км:</source>
        <translation>Середньостатистичний пробіг, тис. км:</translation>
    </message>
    <message>
        <source>Цена продажи:</source>
        <translation>Ціна продажу:</translation>
    </message>
    <message>
        <source>Поставщик информации: </source>
        <translation>Постачальник інформації: </translation>
    </message>
    <message>
        <source>   Опции модификации:</source>
        <translation>   Опції модифікації:</translation>
    </message>
    <message>
        <source>Условные сокращения:</source>
        <translation>Умовні скорочення:</translation>
    </message>
    <message>
        <source>&quot;Ценоскоп&quot;, печатная версия №</source>
        <translation>«Ценоскоп», друкований випуск № </translation>
    </message>
    <message>
        <source>, по состоянию на </source>
        <translation>, станом на </translation>
    </message>
    <message>
        <source>Курс доллара США по НБУ на </source>
        <translation>Курс долара США (НБУ) на </translation>
    </message>
    <message>
        <source>   Корректировка стоимости по комплектности:</source>
        <translation>   Коригування вартості за комплектністю:</translation>
    </message>
    <message>
        <source>Сумма корректировок:</source>
        <translation>Сума коригувань:</translation>
    </message>
    <message>
        <source>Цена предложения с учетом комплектности:</source>
        <translation>Ціна пропозиції з урахуванням комплектності:</translation>
    </message>
    <message>
        <source>Выписка не помещается на одной странице: она будет напечатана на нескольких страницах, без пропусков.</source>
        <translation>Витяг не вміщується на одній сторінці: його буде надруковано на кількох сторінках, без пропусків.</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>Другая раскладка клавиатуры: </source>
        <translation>Інша розкладка клавіатури: </translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source> года</source>
        <translation> року</translation>
    </message>
    <message>
        <source>январь</source>
        <translation>січень</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>лютий</translation>
    </message>
    <message>
        <source>март</source>
        <translation>березень</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>квітень</translation>
    </message>
    <message>
        <source>май</source>
        <translation>травень</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>червень</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>липень</translation>
    </message>
    <message>
        <source>август</source>
        <translation>серпень</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>вересень</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>жовтень</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>листопад</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>грудень</translation>
    </message>
    <message>
        <source>января</source>
        <translation>січня</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>лютого</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>березня</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>квітня</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>травня</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>червня</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>липня</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>серпня</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>вересня</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>жовтня</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>листопада</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>грудня</translation>
    </message>
    <message>
        <source>ЦС - </source>
        <translation>«Ціноскоп» № </translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>&amp;Получить выписку</source>
        <translation>&amp;Отримати витяг</translation>
    </message>
    <message>
        <source>&amp;Сохранить выписку в PDF…</source>
        <translation>&amp;Зберегти витяг у PDF…</translation>
    </message>
    <message>
        <source>&amp;Опции модификации</source>
        <translation>Опції &amp;модифікації</translation>
    </message>
    <message>
        <source>&amp;Корректировка стоимости по комплектности</source>
        <translation>&amp;Коригування вартості за комплектністю</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Подержанные ТС</source>
        <translation>&amp;Вживані КТЗ</translation>
    </message>
    <message>
        <source>&amp;Новые ТС</source>
        <translation>&amp;Нові КТЗ</translation>
    </message>
    <message>
        <source>&amp;Руководство пользователя</source>
        <translation>&amp;Посібник користувача</translation>
    </message>
    <message>
        <source>&amp;Клавиши</source>
        <translation>&amp;Клавіші</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>Про пр&amp;ограму</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Зберегти в PDF</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Предыдущая страница</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Следующая страница</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;Перегляд</translation>
    </message>
    <message>
        <source>&amp;Документы</source>
        <translation>&amp;Документи</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>До&amp;відка</translation>
    </message>
    <message>
        <source>Следующий и предыдущий элемент окна; список не меняет выбора</source>
        <translation>Наступний і попередній елемент вікна; список не змінює вибору</translation>
    </message>
    <message>
        <source>Следующая и предыдущая вкладка</source>
        <translation>Наступна і попередня вкладка</translation>
    </message>
    <message>
        <source>Меню; подчёркнутая буква открывает пункт</source>
        <translation>Меню; підкреслена літера відкриває пункт</translation>
    </message>
    <message>
        <source>В фильтре: переход в список; на кнопке: нажатие</source>
        <translation>У фільтрі: перехід до списку; на кнопці: натискання</translation>
    </message>
    <message>
        <source>В списке: фильтр очищается</source>
        <translation>У списку: фільтр очищується</translation>
    </message>
    <message>
        <source>В списке: строка копируется</source>
        <translation>У списку: рядок копіюється</translation>
    </message>
    <message>
        <source>Выбор строки списка</source>
        <translation>Вибір рядка списку</translation>
    </message>
    <message>
        <source>Окно закрывается</source>
        <translation>Вікно закривається</translation>
    </message>
    <message>
        <source>В поле поиска: следующее место</source>
        <translation>У полі пошуку: наступне місце</translation>
    </message>
    <message>
        <source>Кнопки панели, масштаб, номер страницы и страница</source>
        <translation>Кнопки панелі, масштаб, номер сторінки і сторінка</translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation>Головне вікно</translation>
    </message>
    <message>
        <source>Предварительный просмотр выписки</source>
        <translation>Попередній перегляд витягу</translation>
    </message>
    <message>
        <source>Просмотр документа и нормо-часов</source>
        <translation>Перегляд документа і нормо-годин</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Електронна версія «Ціноскоп»</translation>
    </message>
    <message>
        <source>Выпуск №</source>
        <translation>Випуск № </translation>
    </message>
    <message>
        <source>цены по состоянию на </source>
        <translation>ціни станом на </translation>
    </message>
    <message>
        <source>Редакция программы: </source>
        <translation>Редакція програми: </translation>
    </message>
    <message>
        <source>Издатель: </source>
        <translation>Видавець: </translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>Режим &amp;разработчика</source>
        <translation>Режим &amp;розробника</translation>
    </message>
    <message>
        <source>Сохранить выписку в PDF</source>
        <translation>Зберегти витяг у PDF</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Язык:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Выбранный язык не запомнен: файл настроек недоступен для записи.</source>
        <translation>Вибрану мову не запам’ятовано: файл налаштувань недоступний для запису.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Язык ввода влияет на отображаемую информацию.</source>
        <translation>Мова введення впливає на показані дані.</translation>
    </message>
    <message>
        <source>Следите за раскладкой клавиатуры</source>
        <translation>Стежте за розкладкою клавіатури</translation>
    </message>
    <message>
        <source>Получить выписку</source>
        <translation>Отримати витяг</translation>
    </message>
    <message>
        <source>Опции модификации</source>
        <translation>Опції модифікації</translation>
    </message>
    <message>
        <source>Корректировка стоимости по комплектности</source>
        <translation>Коригування вартості за комплектністю</translation>
    </message>
    <message>
        <source>Условные сокращения</source>
        <translation>Умовні скорочення</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Марка</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Тип кузова</source>
        <translation>Тип кузова</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Тип двигуна</translation>
    </message>
    <message>
        <source>Объём двигателя</source>
        <translation>Об’єм двигуна</translation>
    </message>
    <message>
        <source>от</source>
        <translation>від</translation>
    </message>
    <message>
        <source>до</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Очистить фильтр</source>
        <translation>Очистити фільтр</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Марка </source>
        <translation>Марка </translation>
    </message>
    <message>
        <source>Подержанные ТС</source>
        <translation>Вживані КТЗ</translation>
    </message>
    <message>
        <source>Новые ТС</source>
        <translation>Нові КТЗ</translation>
    </message>
    <message>
        <source>Электронная версия &quot;Ценоскоп&quot;</source>
        <translation>Електронна версія «Ціноскоп»</translation>
    </message>
    <message>
        <source>версия </source>
        <translation>випуск </translation>
    </message>
    <message>
        <source>: среднестатистические цены на подержанные ТС, реализуемые на территории Украины</source>
        <translation>: середньостатистичні ціни на вживані КТЗ, що продаються на території України</translation>
    </message>
    <message>
        <source>: цены на новые ТС, предоставленные заводами-изготовителями и их официальными дилерами</source>
        <translation>: ціни на нові КТЗ, надані заводами-виробниками та їхніми офіційними дилерами</translation>
    </message>
</context>
<context>
    <name>NewCars</name>
    <message>
        <source>Поставщик информации: </source>
        <translation>Постачальник інформації: </translation>
    </message>
</context>
<context>
    <name>NormHours</name>
    <message>
        <source>Документ не загружен: </source>
        <translation>Документ не завантажено: </translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>АР Крым</source>
        <translation>АР Крим</translation>
    </message>
    <message>
        <source>Винницкая область</source>
        <translation>Вінницька область</translation>
    </message>
    <message>
        <source>Волынская область</source>
        <translation>Волинська область</translation>
    </message>
    <message>
        <source>Днепропетровская область</source>
        <translation>Дніпропетровська область</translation>
    </message>
    <message>
        <source>Донецкая область</source>
        <translation>Донецька область</translation>
    </message>
    <message>
        <source>Житомирская область</source>
        <translation>Житомирська область</translation>
    </message>
    <message>
        <source>Закарпатская область</source>
        <translation>Закарпатська область</translation>
    </message>
    <message>
        <source>Запорожская область</source>
        <translation>Запорізька область</translation>
    </message>
    <message>
        <source>Ивано-Франковская область</source>
        <translation>Івано-Франківська область</translation>
    </message>
    <message>
        <source>Киевская область</source>
        <translation>Київська область</translation>
    </message>
    <message>
        <source>Кировоградская область</source>
        <translation>Кіровоградська область</translation>
    </message>
    <message>
        <source>Луганская область</source>
        <translation>Луганська область</translation>
    </message>
    <message>
        <source>Львовская область</source>
        <translation>Львівська область</translation>
    </message>
    <message>
        <source>Николаевская область</source>
        <translation>Миколаївська область</translation>
    </message>
    <message>
        <source>Одесская область</source>
        <translation>Одеська область</translation>
    </message>
    <message>
        <source>Полтавская область</source>
        <translation>Полтавська область</translation>
    </message>
    <message>
        <source>Ровенская область</source>
        <translation>Рівненська область</translation>
    </message>
    <message>
        <source>Сумская область</source>
        <translation>Сумська область</translation>
    </message>
    <message>
        <source>Тернопольская область</source>
        <translation>Тернопільська область</translation>
    </message>
    <message>
        <source>Харьковская область</source>
        <translation>Харківська область</translation>
    </message>
    <message>
        <source>Херсонская область</source>
        <translation>Херсонська область</translation>
    </message>
    <message>
        <source>Хмельницкая область</source>
        <translation>Хмельницька область</translation>
    </message>
    <message>
        <source>Черкасская область</source>
        <translation>Черкаська область</translation>
    </message>
    <message>
        <source>Черниговская область</source>
        <translation>Чернігівська область</translation>
    </message>
    <message>
        <source>Черновицкая область</source>
        <translation>Чернівецька область</translation>
    </message>
    <message>
        <source>грузовые ТС и автобусы</source>
        <translation>вантажні КТЗ і автобуси</translation>
    </message>
    <message>
        <source>Встроенный просмотр PDF в этой сборке недоступен</source>
        <translation>Вбудований перегляд PDF у цій збірці недоступний</translation>
    </message>
    <message>
        <source>Стоимость нормо-часа ремонтно-восстановительных работ</source>
        <translation>Вартість нормо-години ремонтно-відновлювальних робіт</translation>
    </message>
    <message>
        <source>Файл с нормо-часами не найден </source>
        <translation>Файл із нормо-годинами не знайдено </translation>
    </message>
    <message>
        <source>Файл с нормо-часами повреждён и не может быть показан </source>
        <translation>Файл із нормо-годинами пошкоджено, його не можна показати </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Сидения с развитой боковой (поясничной) поддержкой</source>
        <translation>Сидіння з розвиненою боковою (поперековою) підтримкою</translation>
    </message>
    <message>
        <source>Подкрылки пластиковые</source>
        <translation>Пластикові підкрилки</translation>
    </message>
    <message>
        <source>Противосолнечные шторки</source>
        <translation>Сонцезахисні шторки</translation>
    </message>
    <message>
        <source>Шторки багажника</source>
        <translation>Шторки багажника</translation>
    </message>
    <message>
        <source>FIAT код (иммобилайзер)</source>
        <translation>Код FIAT (іммобілайзер)</translation>
    </message>
    <message>
        <source>Подлокотник</source>
        <translation>Підлокітник</translation>
    </message>
    <message>
        <source>Климат контроль с разделяемыми потоками воздуха</source>
        <translation>Клімат-контроль із роздільними потоками повітря</translation>
    </message>
    <message>
        <source>Подголовники сидений (в том числе и задние)</source>
        <translation>Підголівники сидінь (зокрема й задні)</translation>
    </message>
    <message>
        <source>2-х секционное сидение (1/3, 40/60. 50/50)</source>
        <translation>Двосекційне сидіння (1/3, 40/60, 50/50)</translation>
    </message>
    <message>
        <source>Дополнительный обогреватель</source>
        <translation>Додатковий обігрівач</translation>
    </message>
    <message>
        <source>Кожаный салон</source>
        <translation>Шкіряний салон</translation>
    </message>
    <message>
        <source>Инерционные ремни безопасности</source>
        <translation>Інерційні ремені безпеки</translation>
    </message>
    <message>
        <source>Отделка руля и рукоятки переключения скоростей из кожи (дерева) </source>
        <translation>Оздоблення керма й рукоятки перемикання передач шкірою (деревом) </translation>
    </message>
    <message>
        <source>Отделка руля кожей (дерева)</source>
        <translation>Оздоблення керма шкірою (деревом)</translation>
    </message>
    <message>
        <source>Крышка топливного бака с замком</source>
        <translation>Кришка паливного бака із замком</translation>
    </message>
    <message>
        <source>Круиз контроль</source>
        <translation>Круїз-контроль</translation>
    </message>
    <message>
        <source>Элементы экстерьера окрашены в цвет кузова</source>
        <translation>Елементи екстер’єру пофарбовані в колір кузова</translation>
    </message>
    <message>
        <source>Раздвижное заднее сидение</source>
        <translation>Розсувне заднє сидіння</translation>
    </message>
    <message>
        <source>Звукоизоляция кабины</source>
        <translation>Шумоізоляція кабіни</translation>
    </message>
    <message>
        <source>Контроль стоянки</source>
        <translation>Контроль паркування</translation>
    </message>
    <message>
        <source>2-х створчатая задняя дверь с окнами</source>
        <translation>Двостулкові задні двері з вікнами</translation>
    </message>
    <message>
        <source>Боковая застекленная дверь</source>
        <translation>Бічні засклені двері</translation>
    </message>
    <message>
        <source>Боковая сдвижная дверь</source>
        <translation>Бічні розсувні двері</translation>
    </message>
    <message>
        <source>Подножка</source>
        <translation>Підніжка</translation>
    </message>
    <message>
        <source>Рoзетка на 12 V</source>
        <translation>Розетка на 12 В</translation>
    </message>
    <message>
        <source>Переключатели на руле</source>
        <translation>Перемикачі на кермі</translation>
    </message>
    <message>
        <source>Передние брызговики</source>
        <translation>Передні бризковики</translation>
    </message>
    <message>
        <source>Стопорная решетка багажника</source>
        <translation>Стопорна решітка багажника</translation>
    </message>
    <message>
        <source>Декоративные коврики салона</source>
        <translation>Декоративні килимки салону</translation>
    </message>
    <message>
        <source>Запасное колесо уменьшенного размера</source>
        <translation>Запасне колесо зменшеного розміру</translation>
    </message>
    <message>
        <source>Разводка для мобильного телефона</source>
        <translation>Електропроводка для мобільного телефону</translation>
    </message>
    <message>
        <source>Специальные колпаки  на колесах</source>
        <translation>Спеціальні ковпаки на колесах</translation>
    </message>
    <message>
        <source>Пластиковые &quot;молдинги&quot;</source>
        <translation>Пластикові молдинги</translation>
    </message>
    <message>
        <source>Запасное колесо обычных размеров</source>
        <translation>Запасне колесо звичайного розміру</translation>
    </message>
    <message>
        <source>Стабилизатор поперечной устойчивости</source>
        <translation>Стабілізатор поперечної стійкості</translation>
    </message>
    <message>
        <source>Дистанционное управление откр\закр. дверей</source>
        <translation>Дистанційне відмикання й замикання дверей</translation>
    </message>
    <message>
        <source>Регулируемая рулевая колонка</source>
        <translation>Регульована кермова колонка</translation>
    </message>
    <message>
        <source>Электроподъемники передних стекол</source>
        <translation>Електросклопідйомники передніх дверей</translation>
    </message>
    <message>
        <source>Атермические стекла</source>
        <translation>Атермічне скло</translation>
    </message>
    <message>
        <source>Зеркала заднего вида наружные с механическим приводом</source>
        <translation>Зовнішні дзеркала заднього виду з механічним приводом</translation>
    </message>
    <message>
        <source>Электрический привод и обогрев внешних зеркал заднего вида</source>
        <translation>Електропривод і обігрів зовнішніх дзеркал заднього виду</translation>
    </message>
    <message>
        <source>Тахометр</source>
        <translation>Тахометр</translation>
    </message>
    <message>
        <source>Электрический корректор света фар</source>
        <translation>Електричний коректор фар</translation>
    </message>
    <message>
        <source>Разводка для  авторадио</source>
        <translation>Електропроводка для автомагнітоли</translation>
    </message>
    <message>
        <source>Внесерийная задняя подвеска</source>
        <translation>Позасерійна задня підвіска</translation>
    </message>
    <message>
        <source>Разводка для дополнительной аккумуляторной батареи</source>
        <translation>Електропроводка для додаткової акумуляторної батареї</translation>
    </message>
    <message>
        <source>Радиоподготовка</source>
        <translation>Підготовка під радіо</translation>
    </message>
    <message>
        <source>Задний противотуманный фонарь</source>
        <translation>Задній протитуманний ліхтар</translation>
    </message>
    <message>
        <source>Противотуманные фары</source>
        <translation>Протитуманні фари</translation>
    </message>
    <message>
        <source>Отделка салона древесиной ценных пород</source>
        <translation>Оздоблення салону деревиною цінних порід</translation>
    </message>
    <message>
        <source>Датчик света и дождя</source>
        <translation>Датчик світла й дощу</translation>
    </message>
    <message>
        <source>Воздушная подушка безопасности</source>
        <translation>Подушка безпеки</translation>
    </message>
    <message>
        <source>ABS</source>
        <translation>ABS</translation>
    </message>
    <message>
        <source>Кондиционер</source>
        <translation>Кондиціонер</translation>
    </message>
    <message>
        <source>Очиститель воздуха или воздушный фильтр</source>
        <translation>Очищувач повітря або повітряний фільтр</translation>
    </message>
    <message>
        <source>Система активного регулирования дорожного просвета</source>
        <translation>Система активного регулювання дорожнього просвіту</translation>
    </message>
    <message>
        <source>Пакет алюминий (отделка интерьера и экстерьера алюминием)</source>
        <translation>Пакет «алюміній» (оздоблення інтер’єру й екстер’єру алюмінієм)</translation>
    </message>
    <message>
        <source>Механизм автоматической блокировки перемещения ремня безопасности</source>
        <translation>Механізм автоматичного блокування ременя безпеки</translation>
    </message>
    <message>
        <source>Генератор переменного тока</source>
        <translation>Генератор змінного струму</translation>
    </message>
    <message>
        <source>Автомагнитола</source>
        <translation>Автомагнітола</translation>
    </message>
    <message>
        <source>Антенна</source>
        <translation>Антена</translation>
    </message>
    <message>
        <source>Система автоматического контроля устойчивости</source>
        <translation>Система автоматичного контролю стійкості</translation>
    </message>
    <message>
        <source>Автоматическая КПП</source>
        <translation>Автоматична КПП</translation>
    </message>
    <message>
        <source>Противоугонная сигнализация на проникновение</source>
        <translation>Протиугінна сигналізація на проникнення</translation>
    </message>
    <message>
        <source>Противоугонная сигнализация на проникновение и буксировку</source>
        <translation>Протиугінна сигналізація на проникнення й буксирування</translation>
    </message>
    <message>
        <source>Легкосплавные диски</source>
        <translation>Легкосплавні диски</translation>
    </message>
    <message>
        <source>Полный привод</source>
        <translation>Повний привід</translation>
    </message>
    <message>
        <source>Система экстренного торможения</source>
        <translation>Система екстреного гальмування</translation>
    </message>
    <message>
        <source>Система Bluetooth Hands Free (свободные руки)</source>
        <translation>Система Bluetooth Hands Free (вільні руки)</translation>
    </message>
    <message>
        <source>Система контроля над торможением на поворотах</source>
        <translation>Система контролю гальмування в поворотах</translation>
    </message>
    <message>
        <source>Центральный замок</source>
        <translation>Центральний замок</translation>
    </message>
    <message>
        <source>Хром пакет (ручки дверей, бампер, радиаторная решетка, отделка салона)</source>
        <translation>Пакет «хром» (ручки дверей, бампер, решітка радіатора, оздоблення салону)</translation>
    </message>
    <message>
        <source>Бесступенчатый вариатор</source>
        <translation>Безступінчастий варіатор</translation>
    </message>
    <message>
        <source>Пакет для холодной погоды</source>
        <translation>Пакет для холодного клімату</translation>
    </message>
    <message>
        <source>Противоударные стойки дверей</source>
        <translation>Протиударні бруси в дверях</translation>
    </message>
    <message>
        <source>Система контроля над торможением</source>
        <translation>Система контролю гальмування</translation>
    </message>
    <message>
        <source>Система управления центральным дифференциалом</source>
        <translation>Система керування центральним диференціалом</translation>
    </message>
    <message>
        <source>Датчик контроля давления шин</source>
        <translation>Датчик тиску в шинах</translation>
    </message>
    <message>
        <source>Система динамического контроля устойчивости</source>
        <translation>Система динамічного контролю стійкості</translation>
    </message>
    <message>
        <source>Система стабилизации и контроля тяги</source>
        <translation>Система стабілізації й контролю тяги</translation>
    </message>
    <message>
        <source>Система электронного распределения тормозного усилия</source>
        <translation>Система електронного розподілу гальмівних зусиль</translation>
    </message>
    <message>
        <source>Электронная блокировка дифференциала</source>
        <translation>Електронне блокування диференціала</translation>
    </message>
    <message>
        <source>Электроусилитель руля</source>
        <translation>Електропідсилювач керма</translation>
    </message>
    <message>
        <source>Программа электронной стабилизации движения</source>
        <translation>Програма електронної стабілізації руху</translation>
    </message>
    <message>
        <source>Система интеллектуального впрыска топлива</source>
        <translation>Система інтелектуального впорскування палива</translation>
    </message>
    <message>
        <source>Навигационная система</source>
        <translation>Навігаційна система</translation>
    </message>
    <message>
        <source>Встроенный телефон стандарта GSM</source>
        <translation>Вбудований телефон стандарту GSM</translation>
    </message>
    <message>
        <source>Система ограничения скорости спуска</source>
        <translation>Система обмеження швидкості на спуску</translation>
    </message>
    <message>
        <source>Регулируемые сиденья (в том числе и пассажирские)</source>
        <translation>Регульовані сидіння (зокрема й пасажирські)</translation>
    </message>
    <message>
        <source>Передние сидения обогреваемые</source>
        <translation>Передні сидіння з підігрівом</translation>
    </message>
    <message>
        <source>Задние сидения обогреваемые</source>
        <translation>Задні сидіння з підігрівом</translation>
    </message>
    <message>
        <source>Омыватель передних фар</source>
        <translation>Омивач передніх фар</translation>
    </message>
    <message>
        <source>Ключ карта (запуска двигателя, закрытия дверей и д.р.)</source>
        <translation>Ключ-картка (запуск двигуна, замикання дверей тощо)</translation>
    </message>
    <message>
        <source>Крепления для детского сиденья ISO FIX</source>
        <translation>Кріплення дитячого сидіння ISO FIX</translation>
    </message>
    <message>
        <source>Жидкокристаллический монитор</source>
        <translation>Рідкокристалічний монітор</translation>
    </message>
    <message>
        <source>Окраска индивидуальной(эксклюзивной) эмалью или лаком</source>
        <translation>Фарбування індивідуальною (ексклюзивною) емаллю або лаком</translation>
    </message>
    <message>
        <source>Окраска эмалью &quot;металлик&quot;</source>
        <translation>Фарбування емаллю «металік»</translation>
    </message>
    <message>
        <source>Окраска эмалью &quot;перламутр&quot;</source>
        <translation>Фарбування емаллю «перламутр»</translation>
    </message>
    <message>
        <source>Дифференциал повышенного трения</source>
        <translation>Диференціал підвищеного тертя</translation>
    </message>
    <message>
        <source>Механическая КПП</source>
        <translation>Механічна КПП</translation>
    </message>
    <message>
        <source>Усилитель тормозного момента</source>
        <translation>Підсилювач гальмівного моменту</translation>
    </message>
    <message>
        <source>Система поддержания постоянного клиренса (Volvo)</source>
        <translation>Система підтримання сталого кліренсу (Volvo)</translation>
    </message>
    <message>
        <source>Электронная система парковки</source>
        <translation>Електронна система паркування</translation>
    </message>
    <message>
        <source>Панель крыши стеклянная (панорамная крыша)</source>
        <translation>Скляна панель даху (панорамний дах)</translation>
    </message>
    <message>
        <source>Гидроусилитель руля</source>
        <translation>Гідропідсилювач керма</translation>
    </message>
    <message>
        <source>Подъемники всех стекол с электрическим приводом</source>
        <translation>Електросклопідйомники всіх дверей</translation>
    </message>
    <message>
        <source>Сиденья Recaro</source>
        <translation>Сидіння Recaro</translation>
    </message>
    <message>
        <source>Крыша складываемая</source>
        <translation>Складаний дах</translation>
    </message>
    <message>
        <source>Рейлинги</source>
        <translation>Рейлінги</translation>
    </message>
    <message>
        <source>Спойлер</source>
        <translation>Спойлер</translation>
    </message>
    <message>
        <source>Система антиопрокидывания</source>
        <translation>Система запобігання перекиданню</translation>
    </message>
    <message>
        <source>Роботизированная КПП</source>
        <translation>Роботизована КПП</translation>
    </message>
    <message>
        <source>Заднее стекло обогреваемое с очистителем</source>
        <translation>Заднє скло з обігрівом і очищувачем</translation>
    </message>
    <message>
        <source>Спорт-пакет (подвеска,спойлер,боковые накладки,выхлоп,спортивный руль и д.р.)</source>
        <translation>Спорт-пакет (підвіска, спойлер, бічні накладки, вихлоп, спортивне кермо тощо)</translation>
    </message>
    <message>
        <source>Регулируемый клиренс</source>
        <translation>Регульований кліренс</translation>
    </message>
    <message>
        <source>Люк</source>
        <translation>Люк</translation>
    </message>
    <message>
        <source>Пневматическая задняя подвеска</source>
        <translation>Пневматична задня підвіска</translation>
    </message>
    <message>
        <source>Остекление тонированное</source>
        <translation>Тоноване скло</translation>
    </message>
    <message>
        <source>Противобуксовочная система</source>
        <translation>Протибуксувальна система</translation>
    </message>
    <message>
        <source>Двойной люк</source>
        <translation>Подвійний люк</translation>
    </message>
    <message>
        <source>Система динамического контроля движения автомобиля</source>
        <translation>Система динамічного контролю руху автомобіля</translation>
    </message>
    <message>
        <source>Система курсовой устойчивости</source>
        <translation>Система курсової стійкості</translation>
    </message>
    <message>
        <source>Галогенные фары</source>
        <translation>Галогенні фари</translation>
    </message>
    <message>
        <source>Кожанный салон Alcantara</source>
        <translation>Оббивка салону Alcantara</translation>
    </message>
    <message>
        <source>Кожанный салон semi-aniline</source>
        <translation>Шкіряний салон semi-aniline</translation>
    </message>
    <message>
        <source>CD плеер</source>
        <translation>CD-програвач</translation>
    </message>
    <message>
        <source>CD-changer (6)</source>
        <translation>CD-чейнджер (6 дисків)</translation>
    </message>
    <message>
        <source>CD плеер Marc Levinson</source>
        <translation>CD-програвач Marc Levinson</translation>
    </message>
    <message>
        <source>CD плеер Sony</source>
        <translation>CD-програвач Sony</translation>
    </message>
    <message>
        <source>автомагнитола Lexus</source>
        <translation>Автомагнітола Lexus</translation>
    </message>
    <message>
        <source>CD-changer (6) Infiniti</source>
        <translation>CD-чейнджер (6 дисків) Infiniti</translation>
    </message>
    <message>
        <source>CD-changer (6) Mark Levinson</source>
        <translation>CD-чейнджер (6 дисків) Mark Levinson</translation>
    </message>
    <message>
        <source>DVD проигрыватель</source>
        <translation>DVD-програвач</translation>
    </message>
    <message>
        <source>GPS Lexus</source>
        <translation>GPS Lexus</translation>
    </message>
    <message>
        <source>Обивка салона велюром</source>
        <translation>Оббивка салону велюром</translation>
    </message>
    <message>
        <source>Обивка салона кожа/ткань</source>
        <translation>Оббивка салону шкіра/тканина</translation>
    </message>
    <message>
        <source>Обивка салона кожа/кожезаменитель</source>
        <translation>Оббивка салону шкіра/шкірозамінник</translation>
    </message>
    <message>
        <source>Газобалонное оборудование</source>
        <translation>Газобалонне обладнання</translation>
    </message>
    <message>
        <source>1 подушка безопасности</source>
        <translation>1 подушка безпеки</translation>
    </message>
    <message>
        <source>2 подушки безопасности</source>
        <translation>2 подушки безпеки</translation>
    </message>
    <message>
        <source>4 подушки безопасности</source>
        <translation>4 подушки безпеки</translation>
    </message>
    <message>
        <source>10 подушек безопасности</source>
        <translation>10 подушок безпеки</translation>
    </message>
    <message>
        <source>11 подушек безопасности</source>
        <translation>11 подушок безпеки</translation>
    </message>
    <message>
        <source>5 подушек безопасности</source>
        <translation>5 подушок безпеки</translation>
    </message>
    <message>
        <source>6 подушек безопасности</source>
        <translation>6 подушок безпеки</translation>
    </message>
    <message>
        <source>7 подушек безопасности</source>
        <translation>7 подушок безпеки</translation>
    </message>
    <message>
        <source>8 подушек безопасности</source>
        <translation>8 подушок безпеки</translation>
    </message>
    <message>
        <source>9 подушек безопасности</source>
        <translation>9 подушок безпеки</translation>
    </message>
    <message>
        <source>Легкосплавные диски 14&quot;</source>
        <translation>Легкосплавні диски 14&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 15&quot;</source>
        <translation>Легкосплавні диски 15&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 16&quot;</source>
        <translation>Легкосплавні диски 16&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 17&quot;</source>
        <translation>Легкосплавні диски 17&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 18&quot;</source>
        <translation>Легкосплавні диски 18&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 19&quot;</source>
        <translation>Легкосплавні диски 19&quot;</translation>
    </message>
    <message>
        <source>Легкосплавные диски 20&quot;</source>
        <translation>Легкосплавні диски 20&quot;</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Бортовий комп’ютер</translation>
    </message>
    <message>
        <source>Система контроля за торможением двигателя</source>
        <translation>Система контролю гальмування двигуном</translation>
    </message>
    <message>
        <source>Электропривод передних сидений</source>
        <translation>Електропривод передніх сидінь</translation>
    </message>
    <message>
        <source>Механический люк</source>
        <translation>Механічний люк</translation>
    </message>
    <message>
        <source>Продольно регулируемое заднее сиденье</source>
        <translation>Заднє сидіння з поздовжнім регулюванням</translation>
    </message>
    <message>
        <source>Цветная камера заднего вида</source>
        <translation>Кольорова камера заднього виду</translation>
    </message>
    <message>
        <source>Термометр наружный</source>
        <translation>Зовнішній термометр</translation>
    </message>
    <message>
        <source>Электропривод складывания зеркал</source>
        <translation>Електропривод складання дзеркал</translation>
    </message>
    <message>
        <source>Тягово-сцепное устройство (фаркоп)</source>
        <translation>Тягово-зчіпний пристрій (фаркоп)</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>Модель ТС</source>
        <translation>Модель КТЗ</translation>
    </message>
    <message>
        <source>Ошибка с процентом падения</source>
        <translation>Помилка у відсотку зниження</translation>
    </message>
    <message>
        <source>Марка ТС</source>
        <translation>Марка КТЗ</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Рік:</translation>
    </message>
    <message>
        <source>Предл.:</source>
        <translation>Проп.:</translation>
    </message>
    <message>
        <source>Прод.:</source>
        <translation>Прод.:</translation>
    </message>
    <message>
        <source>Пробег:</source>
        <translation>Пробіг:</translation>
    </message>
    <message>
        <source>% падения:</source>
        <translation>% зниж.:</translation>
    </message>
    <message>
        <source>Приведенная Цн: </source>
        <translation>Приведена Цн: </translation>
    </message>
    <message>
        <source>Категория по пробегу: </source>
        <translation>Категорія за пробігом: </translation>
    </message>
    <message>
        <source>Среднегодовой норм.пробег, тыс.км: </source>
        <translation>Середньорічний норм. пробіг, тис. км: </translation>
    </message>
</context>
<context>
    <name>VehicleTypes</name>
    <message>
        <source>Задний</source>
        <translation>Задній</translation>
    </message>
    <message>
        <source>Передний</source>
        <translation>Передній</translation>
    </message>
    <message>
        <source>Полный</source>
        <translation>Повний</translation>
    </message>
    <message>
        <source>-- любой --</source>
        <translation>-- усі --</translation>
    </message>
    <message>
        <source>Седан</source>
        <translation>Седан</translation>
    </message>
    <message>
        <source>Купе</source>
        <translation>Купе</translation>
    </message>
    <message>
        <source>Хетчбек</source>
        <translation>Хетчбек</translation>
    </message>
    <message>
        <source>Универсал</source>
        <translation>Універсал</translation>
    </message>
    <message>
        <source>Кабриолет</source>
        <translation>Кабріолет</translation>
    </message>
    <message>
        <source>Внедорожник</source>
        <translation>Позашляховик</translation>
    </message>
    <message>
        <source>Минивэн</source>
        <translation>Мінівен</translation>
    </message>
    <message>
        <source>Пикап</source>
        <translation>Пікап</translation>
    </message>
    <message>
        <source>Родстер</source>
        <translation>Родстер</translation>
    </message>
    <message>
        <source>Фургон</source>
        <translation>Фургон</translation>
    </message>
    <message>
        <source>Лифтбек</source>
        <translation>Ліфтбек</translation>
    </message>
    <message>
        <source>Бортовой</source>
        <translation>Бортовий</translation>
    </message>
    <message>
        <source>Грузовой бортовой</source>
        <translation>Вантаж. бортовий</translation>
    </message>
    <message>
        <source>Седельный тягач</source>
        <translation>Сідловий тягач</translation>
    </message>
    <message>
        <source>Самосвал</source>
        <translation>Самоскид</translation>
    </message>
    <message>
        <source>Микроавтобус</source>
        <translation>Мікроавтобус</translation>
    </message>
    <message>
        <source>Автобус</source>
        <translation>Автобус</translation>
    </message>
    <message>
        <source>Бензин</source>
        <translation>Бензин</translation>
    </message>
    <message>
        <source>Дизель</source>
        <translation>Дизель</translation>
    </message>
</context>
</TS>
