/*
 * Turns free-form option text into readable option descriptions, using four tables of UTF-8 source
 * text that are converted to cp1251 on first use and cached in function-local statics.
 * RepairOptionText applies the replacement table in order. ExpandOptionCodes then splits the
 * repaired text on ", " and passes each piece to LookupOptionCode, which trims it, drops ignored
 * codes, maps Cyrillic look-alike capitals to Latin letters and searches the dictionary. The
 * lookup caches (lookalikeMap, ignoredUpper, dictionaryKeys and the upper-cased repair patterns)
 * are built from the public table accessors, so they always follow those tables. StripParentheses
 * is a separate step that callers run first to remove parenthesised text.
 */
#include "option_codes.h"

#include <array>

#include "data/cp1251.h"
#include "data/ui_text.h"

namespace cenoskop {
namespace {

struct RawPair {
    std::u8string_view first;
    std::u8string_view second;
};

// A code and its description, marked as a text of the program's own: the description is shown
// in the interface language.
struct DictionaryPair {
    std::u8string_view first;
    // Turned into a std::string by fromUtf8 when OptionDictionary is first built. A failed
    // conversion leaves the description empty, and ExpandOptionCodes then drops that code just as
    // it drops an ignored one.
    std::string_view second;
};

// The tables as written (UTF-8 source text), converted to cp1251 once, at first use.
// clang-format off
constexpr RawPair kLookalikeLetters[] = {
    {u8"А", u8"A"},
    {u8"В", u8"B"},
    {u8"Е", u8"E"},
    {u8"Ё", u8"E"},
    {u8"З", u8"3"},
    {u8"К", u8"K"},
    {u8"М", u8"M"},
    {u8"Н", u8"H"},
    {u8"О", u8"O"},
    {u8"Р", u8"P"},
    {u8"С", u8"C"},
    {u8"Т", u8"T"},
    {u8"У", u8"Y"},
    {u8"Х", u8"X"},
};

// Each entry is compared with a whole token after trimming, under full upper-casing and before
// look-alike mapping. A token equal to an entry gives an empty lookup and is left out of both
// output modes. A token that only contains an entry is not ignored.
constexpr std::u8string_view kIgnoredOptionCodes[] = {
    /*  1 */ u8"склад",
    /*  2 */ u8"5 АТ",
    /*  3 */ u8"135",
    /*  4 */ u8"2009 г.в.",
    /*  5 */ u8"2009 г.в.2009 г.в.",
    /*  6 */ u8"2010 г.в.",
    /*  7 */ u8"2WD",
    /*  8 */ u8"428",
    /*  9 */ u8"4AT",
    /* 10 */ u8"5 AT",
    /* 11 */ u8"5 мест",
    /* 12 */ u8"564",
    /* 13 */ u8"5AT",
    /* 14 */ u8"6 MT",
    /* 15 */ u8"614",
    /* 16 */ u8"6AT",
    /* 17 */ u8"7 мест",
    /* 18 */ u8"914",
    /* 19 */ u8"920",
    /* 20 */ u8"AFS",
    /* 21 */ u8"AFU",
    /* 22 */ u8"APC",
    /* 23 */ u8"AQS",
    /* 24 */ u8"ARP",
    /* 25 */ u8"ASR",
    /* 26 */ u8"Bose",
    /* 27 */ u8"ECB",
    /* 28 */ u8"EPB",
    /* 29 */ u8"ESC",
    /* 30 */ u8"ESS",
    /* 31 */ u8"ETC",
    /* 32 */ u8"Euro-2",
    /* 33 */ u8"Euro-3",
    /* 34 */ u8"Euro-5",
    /* 35 */ u8"HBA",
    /* 36 */ u8"IPA",
    /* 37 */ u8"-LexusPremium",
    /* 38 */ u8"Mark Levinson",
    /* 39 */ u8"MATC",
    /* 40 */ u8"REF",
    /* 41 */ u8"VDIM",
    /* 42 */ u8"WAD",
    /* 43 */ u8"акция",
    /* 44 */ u8"Люкс",
};

// Searched in table order, and the first key that matches wins, so a later entry with the same key
// is never reached. Keys are compared after look-alike mapping and ASCII upper-casing, so case and
// Cyrillic look-alikes in the Latin part do not matter. Several codes share one description.
constexpr DictionaryPair kOptionDictionary[] = {
    /*   1 */ {u8"100", CS_TR("Options", "Сидения с развитой боковой (поясничной) поддержкой")},
    /*   2 */ {u8"101", CS_TR("Options", "Подкрылки пластиковые")},
    /*   3 */ {u8"103", CS_TR("Options", "Противосолнечные шторки")},
    /*   4 */ {u8"104", CS_TR("Options", "Шторки багажника")},
    /*   5 */ {u8"123", CS_TR("Options", "FIAT код (иммобилайзер)")},
    /*   6 */ {u8"132", CS_TR("Options", "Подлокотник")},
    /*   7 */ {u8"140", CS_TR("Options", "Климат контроль с разделяемыми потоками воздуха")},
    /*   8 */ {u8"182", CS_TR("Options", "Подголовники сидений (в том числе и задние)")},
    /*   9 */ {u8"195", CS_TR("Options", "2-х секционное сидение (1/3, 40/60. 50/50)")},
    /*  10 */ {u8"200", CS_TR("Options", "Дополнительный обогреватель")},
    /*  11 */ {u8"211", CS_TR("Options", "Кожаный салон")},
    /*  12 */ {u8"264", CS_TR("Options", "Инерционные ремни безопасности")},
    /*  13 */ {u8"320", CS_TR("Options", "Отделка руля и рукоятки переключения скоростей из кожи (дерева) ")},
    /*  14 */ {u8"329", CS_TR("Options", "Отделка руля кожей (дерева)")},
    /*  15 */ {u8"352", CS_TR("Options", "Крышка топливного бака с замком")},
    /*  16 */ {u8"416", CS_TR("Options", "Круиз контроль")},
    /*  17 */ {u8"457", CS_TR("Options", "Элементы экстерьера окрашены в цвет кузова")},
    /*  18 */ {u8"469", CS_TR("Options", "Раздвижное заднее сидение")},
    /*  19 */ {u8"471", CS_TR("Options", "Звукоизоляция кабины")},
    /*  20 */ {u8"508", CS_TR("Options", "Контроль стоянки")},
    /*  21 */ {u8"519", CS_TR("Options", "2-х створчатая задняя дверь с окнами")},
    /*  22 */ {u8"520", CS_TR("Options", "Боковая застекленная дверь")},
    /*  23 */ {u8"523", CS_TR("Options", "Боковая сдвижная дверь")},
    /*  24 */ {u8"553", CS_TR("Options", "Подножка")},
    /*  25 */ {u8"673", CS_TR("Options", "Рoзетка на 12 V")},
    /*  26 */ {u8"709", CS_TR("Options", "Переключатели на руле")},
    /*  27 */ {u8"747", CS_TR("Options", "Передние брызговики")},
    /*  28 */ {u8"762", CS_TR("Options", "Стопорная решетка багажника")},
    /*  29 */ {u8"798", CS_TR("Options", "Декоративные коврики салона")},
    /*  30 */ {u8"803", CS_TR("Options", "Запасное колесо уменьшенного размера")},
    /*  31 */ {u8"833", CS_TR("Options", "Разводка для мобильного телефона")},
    /*  32 */ {u8"878", CS_TR("Options", "Специальные колпаки  на колесах")},
    /*  33 */ {u8"927", CS_TR("Options", "Пластиковые \"молдинги\"")},
    /*  34 */ {u8"980", CS_TR("Options", "Запасное колесо обычных размеров")},
    /*  35 */ {u8"983", CS_TR("Options", "Стабилизатор поперечной устойчивости")},
    /*  36 */ {u8"008", CS_TR("Options", "Дистанционное управление откр\\закр. дверей")},
    /*  37 */ {u8"011", CS_TR("Options", "Регулируемая рулевая колонка")},
    /*  38 */ {u8"028", CS_TR("Options", "Электроподъемники передних стекол")},
    /*  39 */ {u8"030", CS_TR("Options", "Атермические стекла")},
    /*  40 */ {u8"040", CS_TR("Options", "Зеркала заднего вида наружные с механическим приводом")},
    /*  41 */ {u8"041", CS_TR("Options", "Электрический привод и обогрев внешних зеркал заднего вида")},
    /*  42 */ {u8"044", CS_TR("Options", "Тахометр")},
    /*  43 */ {u8"048", CS_TR("Options", "Электрический корректор света фар")},
    /*  44 */ {u8"072", CS_TR("Options", "Разводка для  авторадио")},
    /*  45 */ {u8"075", CS_TR("Options", "Внесерийная задняя подвеска")},
    /*  46 */ {u8"081", CS_TR("Options", "Разводка для дополнительной аккумуляторной батареи")},
    /*  47 */ {u8"082", CS_TR("Options", "Радиоподготовка")},
    /*  48 */ {u8"096", CS_TR("Options", "Задний противотуманный фонарь")},
    /*  49 */ {u8"097", CS_TR("Options", "Противотуманные фары")},
    /*  50 */ {u8"210", CS_TR("Options", "Отделка салона древесиной ценных пород")},
    /*  51 */ {u8"347", CS_TR("Options", "Датчик света и дождя")},
    /*  52 */ {u8"AB", CS_TR("Options", "Воздушная подушка безопасности")},
    /*  53 */ {u8"ABS", CS_TR("Options", "ABS")},
    /*  54 */ {u8"AC", CS_TR("Options", "Кондиционер")},
    /*  55 */ {u8"ACL", CS_TR("Options", "Очиститель воздуха или воздушный фильтр")},
    /*  56 */ {u8"AHC", CS_TR("Options", "Система активного регулирования дорожного просвета")},
    /*  57 */ {u8"AL", CS_TR("Options", "Пакет алюминий (отделка интерьера и экстерьера алюминием)")},
    /*  58 */ {u8"ALR", CS_TR("Options", "Механизм автоматической блокировки перемещения ремня безопасности")},
    /*  59 */ {u8"ALT", CS_TR("Options", "Генератор переменного тока")},
    /*  60 */ {u8"AM", CS_TR("Options", "Автомагнитола")},
    /*  61 */ {u8"ANT", CS_TR("Options", "Антенна")},
    /*  62 */ {u8"ASC", CS_TR("Options", "Система автоматического контроля устойчивости")},
    /*  63 */ {u8"AT", CS_TR("Options", "Автоматическая КПП")},
    /*  64 */ {u8"ATA", CS_TR("Options", "Противоугонная сигнализация на проникновение")},
    /*  65 */ {u8"ATA3", CS_TR("Options", "Противоугонная сигнализация на проникновение и буксировку")},
    /*  66 */ {u8"AW", CS_TR("Options", "Легкосплавные диски")},
    /*  67 */ {u8"AWD", CS_TR("Options", "Полный привод")},
    /*  68 */ {u8"BAS", CS_TR("Options", "Система экстренного торможения")},
    /*  69 */ {u8"BT", CS_TR("Options", "Система Bluetooth Hands Free (свободные руки)")},
    /*  70 */ {u8"CBC ", CS_TR("Options", "Система контроля над торможением на поворотах")},
    /*  71 */ {u8"CL", CS_TR("Options", "Центральный замок")},
    /*  72 */ {u8"CR", CS_TR("Options", "Хром пакет (ручки дверей, бампер, радиаторная решетка, отделка салона)")},
    /*  73 */ {u8"CVT", CS_TR("Options", "Бесступенчатый вариатор")},
    /*  74 */ {u8"CWP", CS_TR("Options", "Пакет для холодной погоды")},
    /*  75 */ {u8"DB", CS_TR("Options", "Противоударные стойки дверей")},
    /*  76 */ {u8"DBC ", CS_TR("Options", "Система контроля над торможением")},
    /*  77 */ {u8"DCCD", CS_TR("Options", "Система управления центральным дифференциалом")},
    /*  78 */ {u8"DDH", CS_TR("Options", "Датчик контроля давления шин")},
    /*  79 */ {u8"DSC", CS_TR("Options", "Система динамического контроля устойчивости")},
    /*  80 */ {u8"DSTC", CS_TR("Options", "Система стабилизации и контроля тяги")},
    /*  81 */ {u8"STC", CS_TR("Options", "Система стабилизации и контроля тяги")},
    /*  82 */ {u8"EBD", CS_TR("Options", "Система электронного распределения тормозного усилия")},
    /*  83 */ {u8"EBV", CS_TR("Options", "Система электронного распределения тормозного усилия")},
    /*  84 */ {u8"EDS", CS_TR("Options", "Электронная блокировка дифференциала")},
    /*  85 */ {u8"EPS", CS_TR("Options", "Электроусилитель руля")},
    /*  86 */ {u8"ESP", CS_TR("Options", "Программа электронной стабилизации движения")},
    /*  87 */ {u8"ETCS-I", CS_TR("Options", "Система интеллектуального впрыска топлива")},
    /*  88 */ {u8"GPS", CS_TR("Options", "Навигационная система")},
    /*  89 */ {u8"GSM", CS_TR("Options", "Встроенный телефон стандарта GSM")},
    /*  90 */ {u8"HDC", CS_TR("Options", "Система ограничения скорости спуска")},
    /*  91 */ {u8"HR", CS_TR("Options", "Регулируемые сиденья (в том числе и пассажирские)")},
    /*  92 */ {u8"HS", CS_TR("Options", "Передние сидения обогреваемые")},
    /*  93 */ {u8"FSEAT", CS_TR("Options", "Передние сидения обогреваемые")},
    /*  94 */ {u8"HSZ", CS_TR("Options", "Задние сидения обогреваемые")},
    /*  95 */ {u8"HW", CS_TR("Options", "Омыватель передних фар")},
    /*  96 */ {u8"intelligent key", CS_TR("Options", "Ключ карта (запуска двигателя, закрытия дверей и д.р.)")},
    /*  97 */ {u8"ISO FIX", CS_TR("Options", "Крепления для детского сиденья ISO FIX")},
    /*  98 */ {u8"LCD", CS_TR("Options", "Жидкокристаллический монитор")},
    /*  99 */ {u8"LKP-I", CS_TR("Options", "Окраска индивидуальной(эксклюзивной) эмалью или лаком")},
    /* 100 */ {u8"LKP-M", CS_TR("Options", "Окраска эмалью \"металлик\"")},
    /* 101 */ {u8"LKP-P", CS_TR("Options", "Окраска эмалью \"перламутр\"")},
    /* 102 */ {u8"LSD", CS_TR("Options", "Дифференциал повышенного трения")},
    /* 103 */ {u8"MT", CS_TR("Options", "Механическая КПП")},
    /* 104 */ {u8"NBA", CS_TR("Options", "Усилитель тормозного момента")},
    /* 105 */ {u8"Nivomat", CS_TR("Options", "Система поддержания постоянного клиренса (Volvo)")},
    /* 106 */ {u8"Parktronic", CS_TR("Options", "Электронная система парковки")},
    /* 107 */ {u8"PR", CS_TR("Options", "Панель крыши стеклянная (панорамная крыша)")},
    /* 108 */ {u8"PS", CS_TR("Options", "Гидроусилитель руля")},
    /* 109 */ {u8"PW", CS_TR("Options", "Подъемники всех стекол с электрическим приводом")},
    /* 110 */ {u8"Recaro", CS_TR("Options", "Сиденья Recaro")},
    /* 111 */ {u8"RM", CS_TR("Options", "Крыша складываемая")},
    /* 112 */ {u8"RR", CS_TR("Options", "Рейлинги")},
    /* 113 */ {u8"RS", CS_TR("Options", "Спойлер")},
    /* 114 */ {u8"RSC", CS_TR("Options", "Система антиопрокидывания")},
    /* 115 */ {u8"RT", CS_TR("Options", "Роботизированная КПП")},
    /* 116 */ {u8"RW", CS_TR("Options", "Заднее стекло обогреваемое с очистителем")},
    /* 117 */ {u8"SCH", CS_TR("Options", "Спорт-пакет (подвеска,спойлер,боковые накладки,выхлоп,спортивный руль и д.р.)")},
    /* 118 */ {u8"SMC", CS_TR("Options", "Регулируемый клиренс")},
    /* 119 */ {u8"SR", CS_TR("Options", "Люк")},
    /* 120 */ {u8"TEMS", CS_TR("Options", "Пневматическая задняя подвеска")},
    /* 121 */ {u8"TON", CS_TR("Options", "Остекление тонированное")},
    /* 122 */ {u8"TRC", CS_TR("Options", "Противобуксовочная система")},
    /* 123 */ {u8"TSR", CS_TR("Options", "Двойной люк")},
    /* 124 */ {u8"VDC", CS_TR("Options", "Система динамического контроля движения автомобиля")},
    /* 125 */ {u8"VSC", CS_TR("Options", "Система курсовой устойчивости")},
    /* 126 */ {u8"XEN", CS_TR("Options", "Галогенные фары")},
    /* 127 */ {u8"метал", CS_TR("Options", "Окраска эмалью \"металлик\"")},
    /* 128 */ {u8"211-Alcantara", CS_TR("Options", "Кожанный салон Alcantara")},
    /* 129 */ {u8"211-semi-aniline", CS_TR("Options", "Кожанный салон semi-aniline")},
    /* 130 */ {u8"AM+CD", CS_TR("Options", "CD плеер")},
    /* 131 */ {u8"AM+CD-changer", CS_TR("Options", "CD-changer (6)")},
    /* 132 */ {u8"AM+CD-player", CS_TR("Options", "CD плеер")},
    /* 133 */ {u8"AM-CD", CS_TR("Options", "CD плеер")},
    /* 134 */ {u8"AM-CD-MarcLevinso", CS_TR("Options", "CD плеер Marc Levinson")},
    /* 135 */ {u8"AM-CD-Sony", CS_TR("Options", "CD плеер Sony")},
    /* 136 */ {u8"AMLexus-Premium", CS_TR("Options", "автомагнитола Lexus")},
    /* 137 */ {u8"CBC", CS_TR("Options", "Система контроля над торможением на поворотах")},
    /* 138 */ {u8"CD", CS_TR("Options", "CD плеер")},
    /* 139 */ {u8"CD-Changer", CS_TR("Options", "CD-changer (6)")},
    /* 140 */ {u8"CD-ChangerINFINITI", CS_TR("Options", "CD-changer (6) Infiniti")},
    /* 141 */ {u8"CD-ChangerMarkLevinson", CS_TR("Options", "CD-changer (6) Mark Levinson")},
    /* 142 */ {u8"CD-player", CS_TR("Options", "CD плеер")},
    /* 143 */ {u8"DBC", CS_TR("Options", "Система контроля над торможением")},
    /* 144 */ {u8"DVD", CS_TR("Options", "DVD проигрыватель")},
    /* 145 */ {u8"GPS-Lexus", CS_TR("Options", "GPS Lexus")},
    /* 146 */ {u8"SMC", CS_TR("Options", "Регулируемый клиренс")},
    /* 147 */ {u8"велюр", CS_TR("Options", "Обивка салона велюром")},
    /* 148 */ {u8"кожа+ткань", CS_TR("Options", "Обивка салона кожа/ткань")},
    /* 149 */ {u8"кожа-кожезаменитель", CS_TR("Options", "Обивка салона кожа/кожезаменитель")},
    /* 150 */ {u8"ГБО", CS_TR("Options", "Газобалонное оборудование")},
    /* 151 */ {u8"1 AB", CS_TR("Options", "1 подушка безопасности")},
    /* 152 */ {u8"2 AB", CS_TR("Options", "2 подушки безопасности")},
    /* 153 */ {u8"4 AB", CS_TR("Options", "4 подушки безопасности")},
    /* 154 */ {u8"10 AB", CS_TR("Options", "10 подушек безопасности")},
    /* 155 */ {u8"11 AB", CS_TR("Options", "11 подушек безопасности")},
    /* 156 */ {u8"5 AB", CS_TR("Options", "5 подушек безопасности")},
    /* 157 */ {u8"6 AB", CS_TR("Options", "6 подушек безопасности")},
    /* 158 */ {u8"7 AB", CS_TR("Options", "7 подушек безопасности")},
    /* 159 */ {u8"8 AB", CS_TR("Options", "8 подушек безопасности")},
    /* 160 */ {u8"9 AB", CS_TR("Options", "9 подушек безопасности")},
    /* 161 */ {u8"AW`14", CS_TR("Options", "Легкосплавные диски 14\"")},
    /* 162 */ {u8"AW`15", CS_TR("Options", "Легкосплавные диски 15\"")},
    /* 163 */ {u8"AW`16", CS_TR("Options", "Легкосплавные диски 16\"")},
    /* 164 */ {u8"AW`17", CS_TR("Options", "Легкосплавные диски 17\"")},
    /* 165 */ {u8"AW`18", CS_TR("Options", "Легкосплавные диски 18\"")},
    /* 166 */ {u8"AW`19", CS_TR("Options", "Легкосплавные диски 19\"")},
    /* 167 */ {u8"AW`20", CS_TR("Options", "Легкосплавные диски 20\"")},
    /* 168 */ {u8"computer", CS_TR("Options", "Компьютер")},
    /* 169 */ {u8"MSR", CS_TR("Options", "Система контроля за торможением двигателя")},
    /* 170 */ {u8"EFS", CS_TR("Options", "Электропривод передних сидений")},
    /* 171 */ {u8"SM", CS_TR("Options", "Механический люк")},
    /* 172 */ {u8"VRS", CS_TR("Options", "Продольно регулируемое заднее сиденье")},
    /* 173 */ {u8"CAM", CS_TR("Options", "Цветная камера заднего вида")},
    /* 174 */ {u8"TM", CS_TR("Options", "Термометр наружный")},
    /* 175 */ {u8"043", CS_TR("Options", "Электропривод складывания зеркал")},
    /* 176 */ {u8"ТСУ", CS_TR("Options", "Тягово-сцепное устройство (фаркоп)")},
};

// Applied in table order, each entry to the output of all the entries before it, so a later
// pattern can match text that an earlier insert produced. Patterns match anywhere, ignoring case,
// even inside a longer code. Every insert gets a trailing space, so an empty insert leaves a
// single space, which trims to an empty token that is then skipped.
constexpr RawPair kOptionReplacements[] = {
    /*   1 */ {u8"AW`195", u8"AW, 195"},
    /*   2 */ {u8"AW16`", u8"AW`16"},
    /*   3 */ {u8"AW 16`", u8"AW`16"},
    /*   4 */ {u8"AW 17\"", u8"AW`17"},
    /*   5 */ {u8"AW 17`", u8"AW`17"},
    /*   6 */ {u8"AW18`", u8"AW`18"},
    /*   7 */ {u8"CDplayer", u8"CD-player"},
    /*   8 */ {u8"2AB", u8"2 AB"},
    /*   9 */ {u8"4AB", u8"4 AB"},
    /*  10 */ {u8"6AB", u8"6 AB"},
    /*  11 */ {u8"8AB", u8"8 AB"},
    /*  12 */ {u8"метал.", u8"метал"},
    /*  13 */ {u8"inteligent key", u8"intelligent key"},
    /*  14 */ {u8"ETRC-I", u8"ETCS-I"},
    /*  15 */ {u8"GPRS", u8"GPS"},
    /*  16 */ {u8"HSC", u8"SCH"},
    /*  17 */ {u8"AW`15 VSC", u8"AW`15, VSC"},
    /*  18 */ {u8"TPWS", u8"TEMS"},
    /*  19 */ {u8"EBS", u8"EDS"},
    /*  20 */ {u8"AW.", u8"AW"},
    /*  21 */ {u8"008 082", u8"008, 082"},
    /*  22 */ {u8"008 097", u8"008, 097"},
    /*  23 */ {u8"029 097", u8"029, 097"},
    /*  24 */ {u8"029 AM", u8"029, AM"},
    /*  25 */ {u8"029 AW", u8"029, AW"},
    /*  26 */ {u8"030 CL", u8"030, CL"},
    /*  27 */ {u8"040 211", u8"040, 211"},
    /*  28 */ {u8"040 TON", u8"040, TON"},
    /*  29 */ {u8"041 028", u8"041, 028"},
    /*  30 */ {u8"041 097", u8"041, 097"},
    /*  31 */ {u8"041 140", u8"041, 140"},
    /*  32 */ {u8"041 416", u8"041, 416"},
    /*  33 */ {u8"041 AC", u8"041, AC"},
    /*  34 */ {u8"041 AW", u8"041, AW"},
    /*  35 */ {u8"041 CL", u8"041, CL"},
    /*  36 */ {u8"041 PS", u8"041, PS"},
    /*  37 */ {u8"041 SCH", u8"041, SCH"},
    /*  38 */ {u8"041 SR", u8"041, SR"},
    /*  39 */ {u8"081 747", u8"081, 747"},
    /*  40 */ {u8"123. 2010 г.в.", u8"123"},
    /*  41 */ {u8"132 028", u8"132, 028"},
    /*  42 */ {u8"132 AL", u8"132, AL"},
    /*  43 */ {u8"182 048", u8"182, 048"},
    /*  44 */ {u8"182 CL", u8"182, CL"},
    /*  45 */ {u8"182 PS", u8"182, PS"},
    /*  46 */ {u8"195 044", u8"195, 044"},
    /*  47 */ {u8"195 AC", u8"195, AC"},
    /*  48 */ {u8"195 CL", u8"195, CL"},
    /*  49 */ {u8"195 PS", u8"195, PS"},
    /*  50 */ {u8"195 TON", u8"195, TON"},
    /*  51 */ {u8"2 AB RR", u8"2 AB, RR"},
    /*  52 */ {u8"2008 г.в. акция123", u8"123"},
    /*  53 */ {u8"2008 г.в. акция2 AB", u8""},
    /*  54 */ {u8"2008 г.в.2 AB", u8"2 AB"},
    /*  55 */ {u8"2008 г.в.320", u8"320"},
    /*  56 */ {u8"2008 г.в.4 AB", u8"4 AB"},
    /*  57 */ {u8"2008 г.в.6 AB", u8"6 AB"},
    /*  58 */ {u8"2008 г.в.ABS", u8"ABS"},
    /*  59 */ {u8"2008 г.в.Euro-3", u8""},
    /*  60 */ {u8"2008 г.в.HS", u8""},
    /*  61 */ {u8"2008 г.в.PS", u8""},
    /*  62 */ {u8"2009 г.в.029", u8"029"},
    /*  63 */ {u8"2009 г.в.1 AB", u8"1 AB"},
    /*  64 */ {u8"2009 г.в.11 AB", u8"11 AB"},
    /*  65 */ {u8"2009 г.в.2 AB", u8"2 AB"},
    /*  66 */ {u8"2009 г.в.4 AB", u8"4 AB"},
    /*  67 */ {u8"2009 г.в.416", u8"416"},
    /*  68 */ {u8"2009 г.в.6 AB", u8"6 AB"},
    /*  69 */ {u8"2009 г.в.7 AB", u8"7 AB"},
    /*  70 */ {u8"2009 г.в.8 AB", u8"8 AB"},
    /*  71 */ {u8"2009 г.в.ABS", u8"ABS"},
    /*  72 */ {u8"2009 г.в.AM", u8"AM"},
    /*  73 */ {u8"2009 г.в.AWD", u8"AWD"},
    /*  74 */ {u8"2009 г.в.PS", u8"PS"},
    /*  75 */ {u8"2010 г.в. РоссияPS", u8"PS"},
    /*  76 */ {u8"2010 г.в.097", u8"097"},
    /*  77 */ {u8"2010 г.в.1 AB", u8"1 AB"},
    /*  78 */ {u8"2010 г.в.140", u8"140"},
    /*  79 */ {u8"2010 г.в.2 AB", u8"2 AB"},
    /*  80 */ {u8"2010 г.в.2010 г.в.", u8""},
    /*  81 */ {u8"2010 г.в.2AB", u8"2AB"},
    /*  82 */ {u8"2010 г.в.4 AB", u8"4 AB"},
    /*  83 */ {u8"2010 г.в.457", u8"457"},
    /*  84 */ {u8"2010 г.в.4WD", u8"4WD"},
    /*  85 */ {u8"2010 г.в.5 AB", u8"5 AB"},
    /*  86 */ {u8"2010 г.в.5 мест", u8""},
    /*  87 */ {u8"2010 г.в.6 AB", u8"6 AB"},
    /*  88 */ {u8"2010 г.в.6 MT", u8""},
    /*  89 */ {u8"2010 г.в.7 мест", u8""},
    /*  90 */ {u8"2010 г.в.8 AB", u8"8 AB"},
    /*  91 */ {u8"2010 г.в.AB", u8"AB"},
    /*  92 */ {u8"2010 г.в.ABS", u8"ABS"},
    /*  93 */ {u8"2010 г.в.AC", u8"AC"},
    /*  94 */ {u8"2010 г.в.AWD", u8"AWD"},
    /*  95 */ {u8"2010 г.в.CL", u8"CL"},
    /*  96 */ {u8"2010 г.в.EPS", u8"EPS"},
    /*  97 */ {u8"2010 г.в.Euro-3", u8""},
    /*  98 */ {u8"2010 г.в.PS", u8"PS"},
    /*  99 */ {u8"2010 г.в.PW", u8"PW"},
    /* 100 */ {u8"210 TON", u8"210, TON"},
    /* 101 */ {u8"228", u8"028"},
    /* 102 */ {u8"228 140", u8"028, 140"},
    /* 103 */ {u8"264 AB", u8"264, AB"},
    /* 104 */ {u8"264 ATA", u8"264, ATA"},
    /* 105 */ {u8"320 097", u8"320, 097"},
    /* 106 */ {u8"320 329", u8"320, 329"},
    /* 107 */ {u8"320 AL", u8"320, AL"},
    /* 108 */ {u8"320 AW", u8"320, AW"},
    /* 109 */ {u8"347 028", u8"347, 028"},
    /* 110 */ {u8"347 097", u8"347, 097"},
    /* 111 */ {u8"347 416", u8"347, 416"},
    /* 112 */ {u8"4 AB 123", u8"4 AB, 123"},
    /* 113 */ {u8"457 211", u8"457, 211"},
    /* 114 */ {u8"457 329", u8"457, 329"},
    /* 115 */ {u8"457 803", u8"457, 803"},
    /* 116 */ {u8"457 927", u8"457, 927"},
    /* 117 */ {u8"457 AL", u8"457, AL"},
    /* 118 */ {u8"457 AM", u8"457, AM"},
    /* 119 */ {u8"457 AW", u8"457, AW"},
    /* 120 */ {u8"457 SCH", u8"457, SCH"},
    /* 121 */ {u8"673 041", u8"673, 041"},
    /* 122 */ {u8"673 104", u8"673, 104"},
    /* 123 */ {u8"673 747", u8"673, 747"},
    /* 124 */ {u8"920 044", u8"044"},
    /* 125 */ {u8"920 211", u8"211"},
    /* 126 */ {u8"920 878", u8"878"},
    /* 127 */ {u8"920 CR", u8"CR"},
    /* 128 */ {u8"920 TON", u8"TON"},
    /* 129 */ {u8"980 AC", u8"980, AC"},
    /* 130 */ {u8"ABS 140", u8"ABS, 140"},
    /* 131 */ {u8"ABS AB", u8"ABS, AB"},
    /* 132 */ {u8"ABS AC", u8"ABS, AC"},
    /* 133 */ {u8"AM-CD ACL", u8"AM-CD, ACL"},
    /* 134 */ {u8"AW`15 097", u8"AW`15, 097"},
    /* 135 */ {u8"AW`16 329", u8"AW`16, 329"},
    /* 136 */ {u8"AW`17 211", u8"AW`17, 211"},
    /* 137 */ {u8"AW`18 211", u8"AW`18, 211"},
    /* 138 */ {u8"CD 097", u8"CD, 097"},
    /* 139 */ {u8"CD 803", u8"CD, 803"},
    /* 140 */ {u8"computer 028", u8"computer, 028"},
    /* 141 */ {u8"computer 416", u8"computer, 416"},
    /* 142 */ {u8"computer AW", u8"computer, AW"},
    /* 143 */ {u8"computer RR", u8"computer, RR"},
    /* 144 */ {u8"DB 011", u8"DB, 011"},
    /* 145 */ {u8"DSC 211", u8"DSC, 211"},
    /* 146 */ {u8"DSC XEN", u8"DSC, XEN"},
    /* 147 */ {u8"EBD AC", u8"EBD, AC"},
    /* 148 */ {u8"GPS AHC", u8"GPS, AHC"},
    /* 149 */ {u8"HR 123", u8"HR, 123"},
    /* 150 */ {u8"HR AB", u8"HR, AB"},
    /* 151 */ {u8"HR TON", u8"HR, TON"},
    /* 152 */ {u8"HS 140", u8"HS, 140"},
    /* 153 */ {u8"HS 211", u8"HS, 211"},
    /* 154 */ {u8"HS 416", u8"HS, 416"},
    /* 155 */ {u8"HS AM", u8"HS, AM"},
    /* 156 */ {u8"HS AW", u8"HS, AW"},
    /* 157 */ {u8"HS EPS", u8"HS, EPS"},
    /* 158 */ {u8"HS EPS", u8"HS, EPS"},
    /* 159 */ {u8"HS RR", u8"HS, RR"},
    /* 160 */ {u8"HW AW", u8"HW, AW"},
    /* 161 */ {u8"HW CL ", u8"HW, CL "},
    /* 162 */ {u8"inteligentkey SR", u8"intelligent key, SR"},
    /* 163 */ {u8"inteligentkey", u8"intelligent key"},
    /* 164 */ {u8"ISOFIX 123", u8"ISO FIX, 123"},
    /* 165 */ {u8"LKP-I SR", u8"LKP-I, SR"},
    /* 166 */ {u8"PW AC", u8"PW, AC"},
    /* 167 */ {u8"PW AW", u8"PW, AW"},
    /* 168 */ {u8"PW CL", u8"PW, CL"},
    /* 169 */ {u8"PW PS", u8"PW, PS"},
    /* 170 */ {u8"PW TON", u8"PW, TON"},
    /* 171 */ {u8"RW 011", u8"RW, 011"},
    /* 172 */ {u8"RW 082", u8"RW, 082 "},
    /* 173 */ {u8"RW AB", u8"RW, AB"},
    /* 174 */ {u8"RW PS", u8"RW, PS"},
    /* 175 */ {u8"RW SR", u8"RW, SR"},
    /* 176 */ {u8"RW TON", u8"RW, TON "},
    /* 177 */ {u8"SMC TON", u8"SMC, TON"},
    /* 178 */ {u8"VDC CD-changer", u8"VDC, CD-changer"},
    /* 179 */ {u8"xenon 211", u8"xenon, 211"},
    /* 180 */ {u8"xenon 416", u8"xenon, 416"},
    /* 181 */ {u8"xenon AW", u8"xenon, AW"},
    /* 182 */ {u8"xrom 211", u8"CR, 211"},
    /* 183 */ {u8"велюр AW", u8"велюр, AW"},
    /* 184 */ {u8"ГБО BRC", u8"ГБО, BRC"},
    /* 185 */ {u8"211030", u8"211, 030"},
    /* 186 */ {u8"029", u8"028"},
    /* 187 */ {u8"0448", u8"048"},
    /* 188 */ {u8"111", u8"211"},
    /* 189 */ {u8"211030", u8"211, 030"},
    /* 190 */ {u8"357", u8"347"},
    /* 191 */ {u8"4WD", u8"AWD"},
    /* 192 */ {u8"673041", u8"673, 041"},
    /* 193 */ {u8"ATCS-I", u8"ETCS-I"},
    /* 194 */ {u8"AWDTOD", u8"AWD, TON"},
    /* 195 */ {u8"bi-xenon", u8"xenon"},
    /* 196 */ {u8"CD-Changer SR", u8"CD-Changer, SR"},
    /* 197 */ {u8"Climatronic", u8"140"},
    /* 198 */ {u8"compurer", u8"computer"},
    /* 199 */ {u8"DCS", u8"DSC"},
    /* 200 */ {u8"EBA", u8"EBV"},
    /* 201 */ {u8"ERS", u8"RS"},
    /* 202 */ {u8"HAS", u8"HS"},
    /* 203 */ {u8"ISOFIX", u8"ISO FIX"},
    /* 204 */ {u8"IVD", u8"DVD"},
    /* 205 */ {u8"MSR", u8"SR"},
    /* 206 */ {u8",TCS", u8", TRC"},
    /* 207 */ {u8" TCS", u8" TRC"},
    /* 208 */ {u8"xenon", u8"XEN"},
    /* 209 */ {u8"AW`15", u8"VSC"},
};

// clang-format on

std::vector<OptionPair> convertPairs(const RawPair* begin, const RawPair* end) {
    std::vector<OptionPair> out;
    // The size is known from the pointer range, so the vector allocates once.
    out.reserve(static_cast<size_t>(end - begin));
    // Table order is kept, because RepairOptionText relies on it.
    for (const RawPair* p = begin; p != end; ++p) out.push_back({cp(p->first), cp(p->second)});
    return out;
}

bool isTrimmed(char c) {
    // The unsigned cast makes cp1251 letters (bytes 128 to 255) count as text rather than as
    // negative values that are 32 or less. Only spaces and control bytes are trimmed.
    return static_cast<unsigned char>(c) <= 32;
}

// Byte-for-byte map of the look-alike capitals.
const std::array<char, 256>& lookalikeMap() {
    // Built once on the first call, and shared by every later call.
    static const std::array<char, 256> map = [] {
        std::array<char, 256> m{};
        // Starts as the identity, so every byte not named in the look-alike table maps to itself.
        for (int b = 0; b < 256; ++b) m[b] = static_cast<char>(b);
        for (const auto& pair : LookalikeLetters()) {
            m[static_cast<unsigned char>(pair.first.at(0))] = pair.second.at(0);
        }
        return m;
    }();
    return map;
}

// The ignored texts fully upper-cased, and the dictionary codes mapped and ASCII upper-cased,
// as the lookup compares them.
const std::vector<std::string>& ignoredUpper() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v;
        // Full upper-casing here matches the upper-casing LookupOptionCode applies to the token
        // before the ignore test.
        for (const auto& s : IgnoredOptionCodes()) v.push_back(upperCase(s));
        return v;
    }();
    return list;
}

// Index-aligned with OptionDictionary(): a match at keys[i] reads its description from
// OptionDictionary()[i].
const std::vector<std::string>& dictionaryKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> v;
        for (const auto& e : OptionDictionary()) {
            // Keys are normalised the same way as the token in LookupOptionCode: mapped first,
            // then upper-cased in ASCII only.
            v.push_back(upperCaseAscii(MapLookalikeLetters(e.first)));
        }
        return v;
    }();
    return keys;
}

// Every occurrence of `pattern` (compared under full upper-casing), searched left to right and
// resuming after each replaced occurrence, replaced by `insert`.
std::string replaceAllIgnoringCase(const std::string& text, const std::string& patternUpper,
                                   const std::string& insert) {
    // Positions found in the upper-cased copy are used to cut the original text, so this relies on
    // upperCase keeping each byte at its place.
    const std::string upper = upperCase(text);
    size_t found = upper.find(patternUpper);
    // With no match, the text is returned as it is and no pieces are built.
    if (found == std::string::npos) return text;
    std::string out;
    size_t from = 0;
    while (found != std::string::npos) {
        // Copies the original-case text between the previous match and this one.
        out.append(text, from, found - from);
        out += insert;
        // The search resumes after the whole match, so matches never overlap and inserted text is
        // never searched again. For example, "pw ac" with pattern "PW AC" and insert "PW, AC "
        // becomes "PW, AC ".
        from = found + patternUpper.size();
        found = upper.find(patternUpper, from);
    }
    // Copies the tail after the last match.
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

// The converted look-alike pairs. lookalikeMap reads the first byte of each side.
const std::vector<OptionPair>& LookalikeLetters() {
    static const std::vector<OptionPair> table =
        convertPairs(std::begin(kLookalikeLetters), std::end(kLookalikeLetters));
    return table;
}

const std::vector<std::string>& IgnoredOptionCodes() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> v;
        // Converted to cp1251 in table order. ignoredUpper upper-cases these once more for
        // comparison.
        for (const auto s : kIgnoredOptionCodes) v.push_back(cp(s));
        return v;
    }();
    return table;
}

const std::vector<OptionPair>& OptionDictionary() {
    static const std::vector<OptionPair> table = [] {
        std::vector<OptionPair> v;
        for (const auto& [code, description] : kOptionDictionary) {
            // Codes are converted with cp, while descriptions go through fromUtf8. An
            // unconvertible description becomes empty rather than raising an error.
            v.push_back({cp(code), fromUtf8(description).value_or(std::string())});
        }
        return v;
    }();
    return table;
}

std::string optionDescription(const std::string& description) {
    // Looks the stored description up in the "Options" context, for the interface language.
    return uiTextOf("Options", description);
}

std::string shownDescription(const OptionLookup& found) {
    // A recognised code's description is shown through optionDescription. An unrecognised code is
    // shown as the mapped text LookupOptionCode returned, untouched.
    return found.unrecognised ? found.description : optionDescription(found.description);
}

const std::vector<OptionPair>& OptionReplacements() {
    // The repair pairs in table order. RepairOptionText upper-cases the patterns once and appends
    // a space to each insert.
    static const std::vector<OptionPair> table =
        convertPairs(std::begin(kOptionReplacements), std::end(kOptionReplacements));
    return table;
}

// The result is a view into the caller's text, so it must not outlive that text. Text that is all
// spaces or control bytes yields an empty view.
std::string_view trimControls(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

std::string MapLookalikeLetters(std::string_view text) {
    const auto& map = lookalikeMap();
    std::string out(text);
    // A byte-for-byte substitution, so the length never changes and bytes that are not look-alike
    // capitals stay as they are.
    for (char& c : out) c = map[static_cast<unsigned char>(c)];
    return out;
}

OptionLookup LookupOptionCode(std::string_view code) {
    // Trimming here also removes the trailing space that each RepairOptionText insert adds.
    const std::string_view trimmed = trimControls(code);
    // The ignore test sees the text before the capitals are mapped.
    const std::string upper = upperCase(trimmed);
    for (const auto& ignored : ignoredUpper()) {
        // An empty OptionLookup has an empty description, which ExpandOptionCodes treats as "show
        // nothing".
        if (upper == ignored) return {};
    }
    std::string mapped = MapLookalikeLetters(trimmed);
    // Upper-casing happens only after mapping, so a lower-case Cyrillic look-alike is not mapped.
    // Only the capitals in the look-alike table are.
    const std::string key = upperCaseAscii(mapped);
    const auto& keys = dictionaryKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Returns at the first equal key, so of two entries with the same key the earlier one
        // answers.
        if (key == keys[i]) return {OptionDictionary()[i].second, false};
    }
    // An unknown code comes back as its trimmed, mapped text, flagged as unrecognised. An empty
    // token comes back empty here and is skipped by the caller.
    return {std::move(mapped), true};
}

// Drops every character inside parentheses, including nested ones, and puts ", " where a closing
// parenthesis separated text, so that ExpandOptionCodes can split there.
std::string StripParentheses(std::string_view text) {
    std::string out;
    int depth = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {  // i counts from 0: the character at position i + 1
        const char c = text[i];
        if (c == '(') {
            // Only depth 0 is copied, so nested parentheses are removed together with the outer
            // pair.
            ++depth;
        } else if (c == ')') {
            // A ')' with no matching '(' makes depth negative, and characters after it are dropped
            // until a '(' brings depth back to 0.
            --depth;
            // A separator is added only when at least two characters follow and the next one is
            // not already a comma. For example, "AC(x)CL" gives "AC, CL", while a ')' followed by
            // a single character adds nothing.
            if (i + 2 < n && text[i + 1] != ',') out += ", ";
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// Runs the replacement table over the text to split run-together codes, correct spellings and
// remove unwanted text, ahead of ExpandOptionCodes.
std::string RepairOptionText(std::string_view text) {
    // The patterns are upper-cased once, for replaceAllIgnoringCase, and each insert gets a
    // trailing space.
    static const std::vector<std::pair<std::string, std::string>> repairs = [] {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& r : OptionReplacements())
            v.emplace_back(upperCase(r.first), r.second + " ");
        return v;
    }();
    std::string out(text);
    for (const auto& [patternUpper, insert] : repairs) {
        // Each pass sees the output of the previous one. For example, "HS 140, CL" becomes "HS,
        // 140 , CL", which later splits into "HS", "140 " and "CL".
        out = replaceAllIgnoringCase(out, patternUpper, insert);
    }
    return out;
}

// Returns the looked-up descriptions and the matching source tokens as two parallel strings. In
// every mode a separator is written before each item, so any output that is not empty starts with
// a separator.
ExpandedOptions ExpandOptionCodes(std::string_view text, int mode) {
    ExpandedOptions result;
    // Repair comes first, so that the split below sees the ", " separators the repairs insert.
    const std::string repaired = RepairOptionText(text);
    std::string_view rest = repaired;
    while (!rest.empty()) {
        std::string_view token;
        // Splits only on a comma followed by a space. A bare comma stays inside the token, and a
        // trailing ", " simply ends the loop.
        const size_t comma = rest.find(", ");
        if (comma != std::string_view::npos) {
            token = rest.substr(0, comma);
            rest.remove_prefix(comma + 2);
        } else {
            token = rest;
            rest = {};
        }
        // A leading ';' is dropped, and the rest is trimmed. Other tokens are only trimmed inside
        // LookupOptionCode, so the codes string keeps their spaces.
        if (!token.empty() && token.front() == ';') token = trimControls(token.substr(1));
        const OptionLookup found = LookupOptionCode(token);
        // Ignored codes, empty pieces and codes whose description failed to convert all end here
        // and add nothing.
        if (found.description.empty()) continue;
        // Mode 0 keeps recognised and unrecognised codes alike. An unrecognised code contributes
        // its mapped text as the description and its raw token as the code.
        if (mode == 0) {
            (result.descriptions += kOptionSeparatorMode0) += shownDescription(found);
            (result.codes += kOptionSeparatorMode0) += token;
        } else if (mode == 1 && !found.unrecognised) {
            (result.descriptions += kOptionSeparatorMode1) += shownDescription(found);
            (result.codes += kOptionSeparatorMode1) += token;
        }
    }
    return result;
}

}  // namespace cenoskop
