// cenoskop-make-docs OUTDIR: writes the issue's documents into OUTDIR (the program's Doc
// folder). Every text here is this team's own sample text; the norm-hour rates are invented,
// laid out so that each region sits on the page the viewer's region list points at.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/core/course_form.h"
#include "app/core/key_table.h"
#include "app/core/norm_hour.h"
#include "data/cp1251.h"
#include "data/issue.h"
#include "equipment/option_codes.h"
#include "qt/qt_text.h"

namespace {

using namespace cenoskop;

// Placed at the foot of every HTML document by page() and of every norm-hour page by
// NormHourWriter::footer.
const QString kSampleNote =
    u(u8"Образец документа для демонстрационного выпуска программы «Ценоскоп». "
      u8"Все сведения, имена и цифры в нём вымышлены.");

// The title and the note are escaped here, but body goes in as ready HTML, so callers escape their
// own text, as paragraphs and section do.
QString page(const QString& title, const QString& body) {
    return QStringLiteral(
               "<h1 style='color:#000080'>%1</h1>%2<hr/><p style='color:#606060'>"
               "<i>%3</i></p>")
        .arg(title.toHtmlEscaped(), body, kSampleNote.toHtmlEscaped());
}

// Each text becomes its own escaped paragraph; an empty list gives an empty string.
QString paragraphs(std::initializer_list<const char8_t*> texts) {
    QString html;
    for (const char8_t* t : texts) html += QStringLiteral("<p>%1</p>").arg(u(t).toHtmlEscaped());
    return html;
}

QString section(const char8_t* heading, std::initializer_list<const char8_t*> texts) {
    return QStringLiteral("<h3 style='color:#000080'>%1</h3>").arg(u(heading).toHtmlEscaped()) +
           paragraphs(texts);
}

// IssueNumber fills %1 and the date words fill %2 before the sentence is escaped, so the
// substituted values are escaped too.
QString editorial() {
    return page(
        u(u8"От редактора"),
        QStringLiteral("<p>%1</p>")
                .arg(u(u8"Перед вами %1-й выпуск электронной версии справочника «Ценоскоп» с "
                       u8"ценами по состоянию на %2.")
                         .arg(IssueNumber)
                         .arg(qs(IssuePriceDateWords()))
                         .toHtmlEscaped()) +
            paragraphs({
                u8"В выпуске собраны средние цены предложения подержанных легковых автомобилей, "
                u8"автобусов и грузовых транспортных средств по годам выпуска, цены продажи, "
                u8"ожидаемые пробеги, технические характеристики моделей, а также цены "
                u8"официальных дилеров на новые автомобили с указанием поставщика.",
                u8"Как и прежде, к выпуску приложены справочные документы: методика "
                u8"корректировки стоимости по комплектности, условные обозначения оборудования "
                u8"и стоимость нормо-часа ремонтно-восстановительных работ по регионам.",
                u8"Редакция благодарит читателей за замечания к прошлым выпускам.",
            }));
}

QString science() {
    return page(u(u8"Наука и практика"),
                paragraphs({
                    u8"Средняя цена предложения — не цена сделки. Продавец называет цену с запасом "
                    u8"на торг, поэтому справочник приводит и цену продажи, и цену предложения.",
                    u8"Цена подержанного транспортного средства зависит от года выпуска, пробега, "
                    u8"комплектации и состояния. Справочник даёт ожидаемый пробег для каждого года "
                    u8"выпуска; отклонение фактического пробега от ожидаемого учитывается "
                    u8"оценщиком отдельно.",
                    u8"Комплектация меняет цену заметнее, чем принято думать: кондиционер или "
                    u8"автоматическая коробка передач у недорогой модели могут составлять "
                    u8"существенную долю её стоимости. Для таких случаев предназначена "
                    u8"корректировка стоимости по комплектности.",
                }));
}

// The keys of every window, from the table that binds them: the window, what the key does and
// the keys.
QString keysTable() {
    // Strips the mnemonic marker from window captions and action names before escaping, so the
    // table shows plain words.
    const auto text = [](std::string_view source) {
        return qsUtf8(withoutMnemonic(source)).toHtmlEscaped();
    };
    QString rows;
    for (const KeyListingLine& l : KeyListing()) {
        QStringList keys;
        for (const std::string_view k : l.keys) keys.push_back(qsUtf8(k));
        // A line without keys shows its described text, so the cell is never empty; otherwise the
        // keys are joined with commas.
        const QString shown =
            l.keys.empty() ? qsUtf8(l.described) : keys.join(QStringLiteral(", "));
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td><b>%3</b></td></tr>")
                    .arg(text(keyWindowCaption(l.window)), text(l.what), shown.toHtmlEscaped());
    }
    // The heading and the introduction are escaped here, while rows is already escaped HTML and
    // goes in unchanged.
    return QStringLiteral(
               "<h3 style='color:#000080'>%1</h3><p>%2</p>"
               "<table border='1' cellspacing='0' cellpadding='3'>%3</table>")
        .arg(u(u8"Клавиши").toHtmlEscaped(),
             u(u8"Главное окно имеет меню «Файл», «Вид», «Документы» и «Справка»: клавиша Alt "
               u8"показывает их подчёркнутые буквы, Alt с буквой открывает меню. Список клавиш "
               u8"показывает и команда «Справка» → «Клавиши».")
                 .toHtmlEscaped(),
             rows);
}

// The key table is the last section inside the same page, so the sample note follows it.
QString userGuide() {
    return page(
        u(u8"Как пользоваться программой «Ценоскоп»"),
        section(u8"Запуск",
                {u8"Программа открывается окном оглавления. Кнопки справа открывают документы "
                 u8"выпуска в программе просмотра PDF рабочего стола, а где её нет — в "
                 u8"собственном просмотре программы; кнопка «Стоимость нормо-часа "
                 u8"ремонтно-восстановительных работ» открывает встроенный просмотр документа "
                 u8"со списком регионов. Кнопка «Запуск \"Ценоскоп\"» открывает главное окно, "
                 u8"кнопка «Выход» завершает работу.",
                 u8"Из главного окна те же документы открывает меню «Документы», это руководство "
                 u8"— клавиша F1."}) +
            section(u8"Подержанные транспортные средства",
                    {u8"На вкладке «Подержанные ТС» слева находится список марок, справа — список "
                     u8"моделей (модификаций) выбранной марки. Щелчок по модели показывает её "
                     u8"технические характеристики, комментарий, коэффициент Kz и таблицу цен по "
                     u8"годам выпуска: цену предложения, цену продажи и ожидаемый пробег.",
                     u8"Над списками расположены фильтры: по началу названия марки и модели, по "
                     u8"типу кузова, типу двигателя и диапазону объёма двигателя. Название "
                     u8"действующего фильтра выделяется цветом. Клавиша Esc очищает фильтры, "
                     u8"Enter переводит курсор из поля фильтра в список.",
                     u8"Для автобусов и грузовых ТС программа показывает также категорию пробега, "
                     u8"а для всех моделей — нормативный годовой пробег и приведённую цену нового "
                     u8"ТС."}) +
            section(u8"Новые транспортные средства",
                    {u8"Вкладка «Новые ТС» содержит цены производителей и дилеров. Выберите марку, "
                     u8"затем модель: под списком появятся её описание, цена и поставщик."}) +
            section(u8"Комплектация и корректировка",
                    {u8"Кнопка «Опции модификации» панели инструментов показывает оборудование "
                     u8"выбранной модификации, расшифрованное из условных обозначений. Кнопка "
                     u8"«Корректировка стоимости по комплектности» открывает таблицу поправок к "
                     u8"цене выбранного года выпуска. Значения условных обозначений напоминает "
                     u8"панель «Условные сокращения»: на широком экране она справа от вкладок, "
                     u8"на небольшом — отдельной вкладкой после «Новые ТС».",
                     u8"В таблице поправок отметьте оборудование, которое есть на оцениваемом ТС: "
                     u8"строка с суммой поправки получает флажок «есть на ТС», клавиши со "
                     u8"стрелками переходят по строкам, пробел или щелчок по флажку ставит и "
                     u8"снимает отметку. Под таблицей сразу видны сумма корректировок и цена "
                     u8"предложения с учётом комплектности (цена предложения плюс сумма); цена "
                     u8"продажи остаётся такой, как в справочнике. Отметки сохраняются, пока "
                     u8"выбраны та же модель и тот же год выпуска; после закрытия окна "
                     u8"скорректированная цена показывается в результатах главного окна, а "
                     u8"выписка печатает отмеченное оборудование с поправками, их сумму и "
                     u8"скорректированную цену. Выбор другой модели или года снимает отметки."}) +
            section(
                u8"Выписка",
                {u8"Кнопка «Получить выписку» (Ctrl+P) формирует одностраничную выписку по "
                 u8"выбранному ТС и открывает её в окне предварительного просмотра, откуда её "
                 u8"можно напечатать (Ctrl+P) или сохранить в PDF (Ctrl+S). Команда меню «Файл» "
                 u8"→ «Сохранить выписку в PDF…» (Ctrl+Shift+S) сохраняет её в файл сразу, без "
                 u8"просмотра."}) +
            section(u8"Стоимость нормо-часа",
                    {u8"В окне просмотра нормо-часов выберите регион в списке слева — документ "
                     u8"откроется на странице этого региона. Кнопка «Скрыть» отдаёт всё окно "
                     u8"документу (список после этого не возвращается), «Закрыть» закрывает "
                     u8"окно. Ctrl+F ищет текст, например название области."}) +
            keysTable());
}

// The four steps fill %1 to %4 of the ordered list in one arg call, each escaped separately.
QString correctionMethod() {
    return page(
        u(u8"Корректировка стоимости по комплектности"),
        paragraphs({
            u8"Цены справочника относятся к транспортному средству в базовой комплектации. "
            u8"Дополнительное оборудование увеличивает цену, его отсутствие — уменьшает.",
            u8"Для каждой группы моделей справочник содержит перечень элементов оборудования и их "
            u8"цену в новом состоянии. Поправка к цене подержанного ТС определяется так:",
        }) +
            QStringLiteral("<ol><li>%1</li><li>%2</li><li>%3</li><li>%4</li></ol>")
                .arg(u(u8"цена элемента в новом состоянии уменьшается на 3 % за каждый месяц "
                       u8"возраста ТС;")
                         .toHtmlEscaped(),
                     u(u8"от полученной суммы принимается 70 %;").toHtmlEscaped(),
                     u(u8"поправка менее 10 единиц не учитывается (в таблице — «-»);")
                         .toHtmlEscaped(),
                     u(u8"для оборудования, цена которого задана в процентах, поправка равна "
                       u8"этой доле цены предложения выбранного года выпуска, округлённой до "
                       u8"десятков.")
                         .toHtmlEscaped()) +
            paragraphs({
                u8"Отметка «S» означает, что элемент входит в серийную комплектацию, «-» — что "
                u8"элемент для модели не предлагается, «Нов.» — что поправка приводится только "
                u8"для новых ТС.",
                u8"Сумма поправок по всем отличиям комплектации прибавляется к цене справочника "
                u8"или вычитается из неё.",
            }));
}

// One row per dictionary entry, in the dictionary's own order: the code (first) in bold, then its
// meaning (second).
QString optionDictionary() {
    QString rows;
    for (const auto& option : OptionDictionary()) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(qs(option.first).toHtmlEscaped(), qs(option.second).toHtmlEscaped());
    }
    return page(u(u8"Условные обозначения оборудования"),
                paragraphs({u8"Обозначения, которыми в справочнике записана комплектация "
                            u8"модификаций, и их расшифровка."}) +
                    QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'>"
                                   "<tr><th>%1</th><th>%2</th></tr>%3</table>")
                        .arg(u(u8"Код"), u(u8"Оборудование"), rows));
}

// name comes from the button's caption, and the two paragraphs after the description are the same
// for every product.
QString product(const QString& name, const char8_t* what) {
    return page(u(u8"О программе «") + name + u(u8"»"),
                paragraphs({what}) +
                    paragraphs({u8"Программа работает под управлением распространённых "
                                u8"операционных систем и не требует подключения к интернету.",
                                u8"Условия приобретения смотрите в разделе «Как заказать "
                                u8"продукцию»."}));
}

QString ordering() {
    return page(u(u8"Как заказать продукцию"),
                paragraphs({u8"Заказать печатные выпуски справочника и программы можно письмом "
                            u8"в редакцию или через региональных представителей.",
                            u8"В заказе укажите название издания, номер выпуска, количество "
                            u8"экземпляров и реквизиты получателя. Счёт высылается в течение "
                            u8"двух рабочих дней.",
                            u8"Адреса и телефоны в этом образце не приводятся."}));
}

// The products of the issue's year.
QString products() {
    // IssueYear fills both the heading and the body sentence.
    return page(u(u8"Продукция %1 года").arg(IssueYear),
                QStringLiteral("<p>%1</p>")
                        .arg(u(u8"В %1 году выходят шесть выпусков справочника «Ценоскоп» в "
                               u8"печатном и электронном виде, ежеквартальное приложение по "
                               u8"грузовым ТС и автобусам и обновления программ для оценщиков.")
                                 .arg(IssueYear)
                                 .toHtmlEscaped()) +
                    paragraphs({u8"Подписчики получают электронную версию каждого выпуска вместе "
                                u8"с печатным."}));
}

QString priceList() {
    QString rows;
    // Fixed sample prices, shown in the table in this order.
    const std::pair<const char8_t*, const char8_t*> items[] = {
        {u8"Справочник «Ценоскоп», печатный выпуск", u8"120 грн"},
        {u8"Электронная версия выпуска", u8"150 грн"},
        {u8"Подписка на 6 выпусков", u8"780 грн"},
        {u8"Приложение «Грузовые ТС и автобусы»", u8"90 грн"},
    };
    for (const auto& [name, price] : items) {
        rows += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td></tr>")
                    .arg(u(name).toHtmlEscaped(), u(price).toHtmlEscaped());
    }
    return page(u(u8"Прайс-лист"),
                QStringLiteral("<table border='1' cellspacing='0' cellpadding='4' width='100%'>"
                               "%1</table>")
                        .arg(rows) +
                    paragraphs({u8"Цены условные и приведены для примера."}));
}

// The HTML of each document, by its button.
QString documentHtml(const std::string& button, const QString& caption) {
    // Dispatches on the button's name from CourseButtons. Each name checked here has its own text,
    // and any other button with a document falls through to the product descriptions below.
    if (button == "bDoc0") return editorial();
    if (button == "bDoc1") return science();
    if (button == "bDoc6") return userGuide();
    if (button == "bDoc7") return correctionMethod();
    if (button == "b_Doc9") return optionDictionary();
    if (button == "b_Order") return ordering();
    if (button == "b_Subscribe") return products();
    if (button == "bDoc12") return priceList();
    // The product descriptions: the name between the quotation marks of the caption.
    const QString name = caption.section(u'"', 1, 1);
    // caption.section takes the text between the first and second double quote: the caption
    // Программа "Abc" gives Abc, and a caption without quotes gives an empty name.
    if (button == "bDoc9")
        return product(name,
                       u8"Архив всех выпусков справочника с 2001 года: цены по любому "
                       u8"выпуску и сравнение цен модели во времени.");
    if (button == "bDoc10")
        return product(name, u8"Цены на мотоциклы, мопеды и квадроциклы по годам выпуска.");
    if (button == "bDoc11")
        return product(name, u8"Цены на строительную и сельскохозяйственную технику.");
    if (button == "SpeedButton2")
        return product(name, u8"Расчёт стоимости ремонта по нормо-часам и ценам запасных частей.");
    // Any remaining button gets this description.
    return product(name, u8"Составление отчёта об оценке транспортного средства по шаблону.");
}

// QTextDocument lays the HTML out on A4 with an 18 mm left margin and 15 mm on the other sides.
// print splits long HTML over as many pages as it needs, and title becomes the PDF's metadata
// title.
void writeHtml(const QString& path, const QString& title, const QString& html) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("cenoskop-make-docs"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument doc;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    doc.print(&writer);
}

// The norm-hour document: a title page, then each region from the page the region list
// points at, continued on the pages up to the next region.
class NormHourWriter {
  public:
    // At 150 dpi an A4 page less 15 mm margins is about 1063 x 1577 device pixels. Every
    // coordinate in this class is in those pixels, so the last rate column, 920 + 120, still fits
    // inside the width.
    explicit NormHourWriter(const QString& path) : writer_(path) {
        writer_.setTitle(u(u8"Стоимость нормо-часа ремонтно-восстановительных работ"));
        writer_.setCreator(QStringLiteral("cenoskop-make-docs"));
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setResolution(150);
        writer_.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }

    // lastPage is the highest page any region points at, and pages are numbered from 1, with page
    // 1 the title. A page on which regions start shows them stacked, and a page between two
    // starting pages continues the last region started. With no regions nothing is drawn.
    void write() {
        const auto& regions = RegionPages();
        int lastPage = 0;
        for (const auto& r : regions) lastPage = std::max(lastPage, r.page);
        // Several regions can point at the same page; they are stacked in their order in
        // RegionPages.
        std::map<int, std::vector<int>> starting;  // page → regions that start on it
        for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
            starting[regions[static_cast<size_t>(i)].page].push_back(i);
        }
        QPainter p(&writer_);
        // The size is read once the painter is active on the writer, and titlePage, regionBlock
        // and footer all use it.
        width_ = writer_.width();
        height_ = writer_.height();
        int current = -1;
        for (int pageNo = 1; pageNo <= lastPage; ++pageNo) {
            if (pageNo > 1) writer_.newPage();
            if (pageNo == 1) {
                titlePage(p);
            } else if (auto it = starting.find(pageNo); it != starting.end()) {
                const auto& here = it->second;
                // The height less 140 is shared equally: with a height of 1577 and two regions,
                // part = 1437 / 2 = 718, so the blocks start at 40 and 758, each with 698 pixels,
                // which gives 18 rows.
                const int part = (height_ - 140) / static_cast<int>(here.size());
                for (size_t k = 0; k < here.size(); ++k) {
                    regionBlock(p, here[k], false, 40 + static_cast<int>(k) * part, part - 20);
                }
                // The last region started here is the one that the following pages without a
                // starting region continue.
                current = here.back();
            } else {
                // A continuation gets the whole page less 160: with 1577 that is 1417 pixels, and
                // the row count is capped at 24.
                regionBlock(p, current, true, 40, height_ - 160);
            }
            // Every page gets the footer, the title page included.
            footer(p, pageNo, lastPage);
        }
    }

  private:
    // Pixel sizes, because the painter draws in the writer's device pixels at 150 dpi.
    QFont font(int pixels, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }

    // Contents lines are 30 pixels apart from y = 330, with the region's name on the left and the
    // page its list entry points at on the right.
    void titlePage(QPainter& p) {
        p.setPen(QColor(0, 0, 128));
        p.setFont(font(40, true));
        p.drawText(QRect(0, 80, width_, 110), Qt::AlignCenter | Qt::TextWordWrap,
                   u(u8"Стоимость нормо-часа\nремонтно-восстановительных работ"));
        p.setFont(font(22));
        p.drawText(QRect(0, 200, width_, 40), Qt::AlignCenter,
                   u(u8"по регионам Украины, выпуск № %1").arg(IssueNumber));
        p.setPen(Qt::black);
        p.setFont(font(20, true));
        p.drawText(QRect(60, 290, width_ - 120, 30), Qt::AlignLeft, u(u8"Содержание"));
        p.setFont(font(18));
        int y = 330;
        for (const auto& r : RegionPages()) {
            p.drawText(QRect(60, y, width_ - 220, 28), Qt::AlignLeft, qs(r.region));
            p.drawText(QRect(width_ - 160, y, 100, 28), Qt::AlignRight, QString::number(r.page));
            y += 30;
        }
    }

    // Invented rates (грн per norm-hour) of a few repair shops of the region.
    void regionBlock(QPainter& p, int region, bool continued, int top, int space) {
        // rows takes 100 pixels of space for the heading and the column header and then 32 per
        // row, clamped to 1..24. Each rate is 60 plus a value from 0 to 89: for region 2, shop 1
        // and column 1, 2*37 + 11 + 23 = 108, and 108 % 90 = 18, giving 78. Continuation pages
        // number the shops from 101, so their rows differ from those of the first page.
        const auto& r = RegionPages()[static_cast<size_t>(region)];
        p.setPen(QColor(0, 0, 128));
        p.setFont(font(30, true));
        QString heading = qs(r.region);
        if (continued) heading += u(u8" (продолжение)");
        p.drawText(QRect(40, top, width_ - 80, 44), Qt::AlignLeft | Qt::AlignVCenter, heading);
        const QString columns[] = {u(u8"Исполнитель"), u(u8"Слесарные"), u(u8"Кузовные"),
                                   u(u8"Окрасочные"), u(u8"Электрика")};
        const int x[] = {40, 470, 620, 770, 920};
        int y = top + 60;
        p.setPen(Qt::black);
        p.setFont(font(17, true));
        // The five header labels sit at the fixed x positions that the rate columns below also
        // use.
        for (int c = 0; c < 5; ++c) p.drawText(QRect(x[c], y, 150, 26), Qt::AlignLeft, columns[c]);
        p.drawLine(40, y + 30, width_ - 40, y + 30);
        p.setFont(font(17));
        const int rows = std::max(1, std::min(24, (space - 100) / 32));
        for (int i = 0; i < rows; ++i) {
            y += 32;
            const int shop = (continued ? 100 : 0) + i + 1;
            p.drawText(QRect(x[0], y + 6, 420, 26), Qt::AlignLeft,
                       u(u8"Станция техобслуживания № %1").arg(shop));
            for (int c = 1; c < 5; ++c) {
                const int rate = 60 + ((region * 37 + shop * 11 + c * 23) % 90);
                p.drawText(QRect(x[c], y + 6, 120, 26), Qt::AlignLeft, QString::number(rate));
            }
        }
    }

    // The note wraps in a box ending at width_ - 220, and the page counter is right-aligned to
    // width_ - 60, so the counter has 160 pixels of the same band to itself.
    void footer(QPainter& p, int pageNo, int pages) {
        p.setPen(QColor(96, 96, 96));
        p.setFont(font(14));
        p.drawLine(60, height_ - 80, width_ - 60, height_ - 80);
        p.drawText(QRect(60, height_ - 70, width_ - 280, 60), Qt::AlignLeft | Qt::TextWordWrap,
                   kSampleNote);
        p.drawText(QRect(60, height_ - 70, width_ - 120, 24), Qt::AlignRight,
                   u(u8"Стр. %1 из %2").arg(pageNo).arg(pages));
    }

    // width_ and height_ stay zero until write() starts the painter.
    QPdfWriter writer_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

// The application object is created before any font, painter or PDF writer is used. The exit code
// is 2 for wrong arguments, 1 when the folder cannot be made and 0 on success.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cenoskop-make-docs OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cenoskop-make-docs: cannot create %s\n", argv[1]);
        return 1;
    }
    // Buttons with no document are skipped.
    for (const auto& b : CourseButtons()) {
        if (b.document.empty()) continue;
        QString file = qs(b.document);
        // Keeps only what follows the first backslash, so Doc\name.pdf gives name.pdf, and a path
        // without one stays whole because indexOf returns -1. chopped(4) drops the last four
        // characters, such as .pdf, to form the title.
        file.remove(0, file.indexOf(u'\\') + 1);
        writeHtml(out + u'/' + file, file.chopped(4), documentHtml(b.name, qs(b.caption)));
    }
    QString normHour = qs(NormHourDocument());
    normHour.remove(0, normHour.indexOf(u'\\') + 1);
    // The painter inside write() ends when write() returns, and that completes the PDF file.
    NormHourWriter(out + u'/' + normHour).write();
    return 0;
}
