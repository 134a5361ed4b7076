/*
 * Runs the plain lists, each described by one entry of aZoznamy: a class name, a caption, a
 * template, a function giving the SQL and a rule for the year. The registration at load time ties
 * each name to a form made from its entry. FRun then prints what Data returns, and Data passes the
 * text of the entry through Dotaz, which binds the year. Derived forms replace Data or Premenne
 * and reuse Dotaz and Nerozuctovane, so a change in those reaches them too.
 */
#include "reports/lists/REP_ZoznamForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

namespace {

// The code and name of the record a column holds, as <column>_refer and _nazov.
QString Kod(const QString& sAlias, const QString& sStlpec, bool bNazov = true) {
  // Kod("b", "mena") gives "b.mena, xmena.refer AS mena_refer, xmena.nazov AS mena_nazov". The
  // alias xmena exists only if the same statement has Spoj for that column. No comma follows, so
  // callers put one between two calls.
  const QString x = QStringLiteral("x") + sStlpec;
  return QStringLiteral("%1.%2, %3.refer AS %2_refer").arg(sAlias, sStlpec, x) +
         (bNazov ? QStringLiteral(", %1.nazov AS %2_nazov").arg(x, sStlpec) : QString());
}
// The partner of Kod: Spoj("b", "mena") joins ksz.subjekty as xmena. The left join keeps the row
// when the column is empty. As the alias comes from the column alone, a column name can be joined
// once per statement.
QString Spoj(const QString& sAlias, const QString& sStlpec) {
  return QStringLiteral(" LEFT JOIN ksz.subjekty x%2 ON x%2.cislo_subjektu = %1.%2").arg(sAlias, sStlpec);
}

// The columns kod_banky, mena and ucet each appear in both Kod and Spoj; adding or dropping one
// means changing both places.
QString BankUcty() {
  return QStringLiteral("SELECT b.cislo_subjektu, s.refer, s.nazov, b.cislo_uctu, ") + Kod("b", "kod_banky") +
         QStringLiteral(", b.sidlo_pobocky, b.datum, b.poc_stav_tm, b.poc_stav_cm, ") + Kod("b", "mena") + u',' +
         Kod("b", "ucet") + QStringLiteral(", b.cesta, b.iban, b.swift, b.preddef, b.dorucitel FROM ksz.bankove_ucty b "
                                           "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = b.cislo_subjektu") +
         Spoj("b", "kod_banky") + Spoj("b", "mena") + Spoj("b", "ucet") + QStringLiteral(" ORDER BY s.refer");
}

QString Pokladne() {
  return QStringLiteral("SELECT p.cislo_subjektu, s.refer, s.nazov, p.miesto, p.datum, p.poc_stav_tm, p.poc_stav_cm, ") +
         Kod("p", "mena") + u',' + Kod("p", "ucet") +
         QStringLiteral(" FROM ksz.pokladne p LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu") +
         Spoj("p", "mena") + Spoj("p", "ucet") + QStringLiteral(" ORDER BY s.refer");
}

// A template or unit without lines is one row with empty line columns.
QString Kontacie() {
  // The header columns repeat on each line: a template with three lines gives three rows. The
  // order by code, then line, keeps them together. The aliases are written out because just the
  // codes are selected, not the names that Kod would add.
  return QStringLiteral("SELECT h.cislo_subjektu, s.refer, s.nazov, h.typ, h.poznamka, xucet.refer AS ucet_refer, "
                        "xutvar.refer AS utvar_refer, xokruh.refer AS okruh_refer, xstroj.refer AS stroj_refer, l.riadok "
                        "FROM ksz.kontacia_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.kontacia_polozka l ON l.cislo_subjektu = h.cislo_subjektu") +
         Spoj("l", "ucet") + Spoj("l", "utvar") + Spoj("l", "okruh") + Spoj("l", "stroj") +
         QStringLiteral(" ORDER BY s.refer, l.riadok");
}

QString Utvary() {
  // Built as in Kontacie, from header, left-joined lines and the order by code and line, here with
  // the name of the activity as well.
  return QStringLiteral("SELECT h.cislo_subjektu, s.refer, s.nazov, h.sklad, xokruh.refer AS okruh_refer, "
                        "xokruh.nazov AS okruh_nazov, l.riadok FROM ksz.utvary_hlavicka h "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.utvary_polozka l ON l.cislo_subjektu = h.cislo_subjektu") +
         Spoj("l", "okruh") + QStringLiteral(" ORDER BY s.refer, l.riadok");
}

QString Okruhy() {
  return QStringLiteral("SELECT o.cislo_subjektu, s.refer, s.nazov, o.poznamka FROM ksz.okruh_cinnosti o "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu ORDER BY s.refer");
}

QString Osnova() {
  // Keeps the synthetic accounts, whose code has three dots in places 4 to 6: "221..." is listed,
  // "221001" is not.
  return QStringLiteral("SELECT r.cislo_subjektu, s.refer, s.nazov, r.aktivum FROM ksz.uctovny_rozvrh r "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                        "WHERE substring(s.refer from 4 for 3) = '...' ORDER BY s.refer");
}

// The documents of the year not posted: each source's documents of the year whose
// state is set and is not "posted".
QString NerozUct() {
  using TZdroj = TREP_ZoznamForm::TNerozZdroj;
  // The position is text and sets the order of the sources, so it needs two digits: "02" sorts
  // before "10", but "2" would sort after it. Tables used twice are split by type, as receivables
  // into "F" and "I".
  static const TZdroj aZdroje[] = {
      {"01", "Bankové výpisy", "bankove_vypisy_hlavicka", nullptr, "datum", "coalesce(h.vydaj, 0) + coalesce(h.prijem, 0)"},
      {"02", "Príjmové pokladničné doklady", "pokladnicne_doklady_hlavicka", "P", "datum", "h.suma_dokl"},
      {"03", "Výdavkové pokladničné doklady", "pokladnicne_doklady_hlavicka", "V", "datum", "h.suma_dokl"},
      {"04", "Odberateľské faktúry", "pohladavky_hlavicka", "F", "d_evidencie", "h.fakt_suma"},
      {"05", "Iné pohľadávky", "pohladavky_hlavicka", "I", "d_evidencie", "h.fakt_suma"},
      {"06", "Daňové doklady na prijaté preddavky", "preddavky_hlavicka", "I", "d_evidencie", "h.suma"},
      {"07", "Dodávateľské faktúry", "zavazky_hlavicka", "F", "d_evidencie", "h.fakt_suma"},
      {"08", "Iné záväzky", "zavazky_hlavicka", "I", "d_evidencie", "h.fakt_suma"},
      {"09", "Daňové doklady na poskytnuté preddavky", "preddavky_hlavicka", "U", "d_evidencie", "h.suma"},
      {"10", "Interné doklady", "interne_doklady_hlavicka", nullptr, "datum", "h.suma"},
      {"11", "Vstupné daňové doklady", "danove_doklady_hlavicka", "U", "datum", "h.suma"},
      {"12", "Výstupné daňové doklady", "danove_doklady_hlavicka", "I", "datum", "h.suma"},
      {"13", "Kompenzačné doklady", "kompenzacne_doklady_hlavicka", nullptr, "datum", "h.suma"},
      {"14", "Doklady o mimoriadnom inkase", "mimoriadne_doklady_hlavicka", "I", "datum", "h.suma"},
      {"15", "Doklady o mimoriadnej úhrade", "mimoriadne_doklady_hlavicka", "U", "datum", "h.suma"},
      {"16", "Majetok", "maj_uctovne_doklady", nullptr, "datum", "h.hodnota"},
      {"17", "Účtovné pohyby miezd", "mzd_uctovne_pohyby", nullptr, "datum", "h.suma"},
      {"18", "Skladové doklady", "skl_doklady_hlavicka", nullptr, "datum", "h.skl_cena"}};
  return TREP_ZoznamForm::Nerozuctovane(aZdroje);
}

// The payment lines of the year that no payment record pairs with a document: none
// for the line, or one without its paid document.
QString Nevyp() {
  // sPartner is the alias of the table that holds the partner: the line for bank statements, the
  // header for cash documents.
  struct TZdroj {
    const char *sPozicia, *sZdroj, *sTabulka, *sPodmienka, *sPartner, *sDatum;
  };
  // A bank statement may hold both operations. A cash document counts with the one that fits its
  // type, "I" on a "P" document and "U" on a "V" document.
  static const TZdroj aZdroje[] = {
      {"01", "Bankové výpisy", "bankove_vypisy", "l.operacia IN ('I', 'U')", "l", "h.datum"},
      {"02", "Príjmové pokladničné doklady", "pokladnicne_doklady", "l.operacia = 'I' AND h.typ = 'P'", "h", "h.datum"},
      {"03", "Výdavkové pokladničné doklady", "pokladnicne_doklady", "l.operacia = 'U' AND h.typ = 'V'", "h", "h.datum"}};
  QStringList a;
  // EXISTS only tests the payment records, so a line with several of them still comes out once. It
  // is listed as soon as one has no paired document, even if the others have.
  for (const TZdroj& z : aZdroje)
    a << QStringLiteral("SELECT '%1' AS zdroj, s.refer, '%2' AS pozicia, h.cislo_subjektu, l.riadok, l.operacia, "
                        "p.refer AS partner_refer, p.nazov AS partner_nazov, l.parznak, l.suma_r, l.suma_r_cm, "
                        "CAST(%3 AS date) AS datum FROM ksz.%4_polozka l "
                        "JOIN ksz.%4_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = %5.partner "
                        "WHERE s.rok = :rok AND %6 AND (NOT EXISTS (SELECT 1 FROM ksz.uhrady u WHERE u.prv_doklad = "
                        "l.cislo_subjektu AND u.prv_riadok = l.riadok) OR EXISTS (SELECT 1 FROM ksz.uhrady u "
                        "WHERE u.prv_doklad = l.cislo_subjektu AND u.prv_riadok = l.riadok AND coalesce(u.parovy, 0) = 0))")
                 .arg(QString::fromUtf8(z.sZdroj), QLatin1String(z.sPozicia), QLatin1String(z.sDatum),
                      QLatin1String(z.sTabulka), QLatin1String(z.sPartner), QLatin1String(z.sPodmienka));
  // The branches cannot overlap, as they differ in table or type, so UNION ALL needs no search for
  // duplicates. The closing ORDER BY sorts the joined result by its column names.
  return a.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\nORDER BY pozicia, refer, riadok");
}

// The balances of the year summed by synthetic account, with that account's
// assets flag.
QString Knihy(const QString& sMd, const QString& sDal, const QString& sPodmienka) {
  // The first three characters form the group, so balances of "221001" and "221002" add up under
  // "221". The flag is read from account "221...", and LIMIT 1 matters there: two accounts with
  // that code would otherwise double the sums. The condition must begin with AND and end with a
  // space, since GROUP BY follows it at once.
  return QStringLiteral("SELECT left(su.refer, 3) AS ucet_refer, sum(coalesce(m.%1, 0)) AS %1, "
                        "sum(coalesce(m.%2, 0)) AS %2, sy.aktivum FROM ksz.msuc m "
                        "JOIN ksz.subjekty ms ON ms.cislo_subjektu = m.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = m.ucet "
                        "LEFT JOIN LATERAL (SELECT r.aktivum FROM ksz.subjekty c "
                        "JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = c.cislo_subjektu "
                        "WHERE c.zlozka = 17 AND c.refer = left(su.refer, 3) || '...' ORDER BY c.cislo_subjektu LIMIT 1) sy ON true "
                        "WHERE ms.rok = :rok %3GROUP BY left(su.refer, 3), sy.aktivum ORDER BY ucet_refer")
      .arg(sMd, sDal, sPodmienka);
}
QString Otvorenie() {
  // Leaves out balance rows where both opening amounts are zero or null, so an account without an
  // opening balance does not appear.
  return Knihy(QStringLiteral("md_poc"), QStringLiteral("dal_poc"),
               QStringLiteral("AND (coalesce(m.md_poc, 0) <> 0 OR coalesce(m.dal_poc, 0) <> 0) "));
}
// Sets no condition, so accounts with zero sums are listed as well.
QString Uzavretie() { return Knihy(QStringLiteral("md"), QStringLiteral("dal"), QString()); }

} // namespace

// The number before the title is the year rule: -1 for a list without a year, 0 for the working
// year, 1 for the year before. With the working year 2024, the closing of the books reads and
// titles 2023. The size is repeated in the header and must grow with a new entry.
const TREP_ZoznamForm::TPopis TREP_ZoznamForm::aZoznamy[10] = {
    {"TREP_BankUctyForm", "Zoznam bankových účtov", "bankucty", BankUcty, -1, ""},
    {"TREP_PokladneForm", "Zoznam pokladní", "pokladne", Pokladne, -1, ""},
    {"TREP_KontacieForm", "Zoznam kontácií", "kontacie", Kontacie, -1, ""},
    {"TREP_UtvaryForm", "Zoznam útvarov", "utvary", Utvary, -1, ""},
    {"TREP_OkruhyForm", "Zoznam okruhov činností", "okruhy", Okruhy, -1, ""},
    {"TREP_OsnovaForm", "Účtovná osnova", "osnova", Osnova, -1, ""},
    {"TREP_NerozUctForm", "Nerozúčtované doklady", "kontneroz", NerozUct, 0, ""},
    {"TREP_NevypForm", "Nevypárované doklady", "kontnevyp", Nevyp, 0, ""},
    {"TREP_OtvKnihaForm", "Otvorenie účtovných kníh", "otvorenie_knih", Otvorenie, 0, "Otvorenie účtovných kníh v roku "},
    {"TREP_UzavKnihaForm", "Uzavretie účtovných kníh", "uzavretie_knih", Uzavretie, 1, "Uzavretie účtovných kníh v roku "}};

// Keeps a reference, so the descriptor must outlive the form; those in use are static. The object
// name is the class name without its first letter: "TREP_OsnovaForm" gives "REP_OsnovaForm".
TREP_ZoznamForm::TREP_ZoznamForm(const TPopis& p) : popis(p) {
  sRegisteredName = QLatin1String(p.sTrieda);
  setObjectName(sRegisteredName.mid(1));
  setWindowTitle(QString::fromUtf8(p.sNazov));
}

// A shift of -1 is a mark and not a number of years, so it is raised to 0 and gives the working
// year.
int TREP_ZoznamForm::Rok() const { return SYS_Global->sRok.toInt() - qMax(0, popis.nRokPosun); }

std::unique_ptr<TSYS_DataSet> TREP_ZoznamForm::Dotaz(const QString& sSql) const {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  // The second test serves lists marked -1 whose text gains :rok by a choice in the form, such as
  // the used accounts of the chart.
  if (popis.nRokPosun >= 0 || sSql.contains(QLatin1String(":rok")))
    q->SetParam(QStringLiteral("rok"), Rok());
  return q;
}

// An override must also return the dataset already open, because FRun passes it on to the print as
// it is.
std::unique_ptr<TSYS_DataSet> TREP_ZoznamForm::Data() {
  auto q = Dotaz(popis.fSql());
  q->Open();
  return q;
}

bool TREP_ZoznamForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The rows are read in a callback through the virtual Data, so a derived list gets its own query
  // without replacing FRun.
  ZobrazZostavu(QLatin1String(popis.sSablona), QStringLiteral("Master Data"), [this] { return Data(); },
                [this](TSYS_Report& report, TSYS_DataSet&) {
                  // Tests the first character, so a descriptor without a title needs "" and not a
                  // null pointer.
                  if (*popis.sTitul)
                    report.SetVariable(QStringLiteral("TITUL"), QString::fromUtf8(popis.sTitul) + QString::number(Rok()));
                  Premenne(report);
                });
  return true;
}

// Every list under its own class name, the name the catalogue stores.
static const bool bRegistered_TREP_ZoznamForm = [] {
  // The lambda keeps a reference to the array element, which stays valid after the loop because
  // the array is static.
  for (const TREP_ZoznamForm::TPopis& p : TREP_ZoznamForm::aZoznamy)
    TREP_ParamRegistry::Instance().Register(QLatin1String(p.sTrieda),
                                            [&p] { return std::unique_ptr<TREP_ParamForm>(new TREP_ZoznamForm(p)); });
  return true;
}();

QString TREP_ZoznamForm::Nerozuctovane(std::span<const TNerozZdroj> aZdroje) {
  QStringList a;
  // The texts go into the SQL as they stand, so an apostrophe in a caption would end the literal
  // early, and the amount must use the alias h. A null state fails both comparisons and drops the
  // document. A type "F" adds AND h.typ = 'F', a null pointer adds nothing.
  for (const TNerozZdroj& z : aZdroje)
    a << QStringLiteral("SELECT '%1' AS zdroj, s.refer AS doklad_refer, h.cislo_subjektu AS doklad, '%2' AS pozicia, "
                        "CAST(h.%3 AS date) AS datum, s.nazov, coalesce(%4, 0) AS suma, h.stav FROM ksz.%5 h "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "WHERE s.rok = :rok AND h.stav <> 'R' AND h.stav <> ''")
                 .arg(QString::fromUtf8(z.sZdroj), QLatin1String(z.sPozicia), QLatin1String(z.sDatum),
                      QLatin1String(z.sSuma), QLatin1String(z.sTabulka)) +
             (z.sTyp ? QStringLiteral(" AND h.typ = '%1'").arg(QLatin1String(z.sTyp)) : QString());
  // Needs at least one source: with none, the text would be a bare ORDER BY.
  return a.join(QStringLiteral("\nUNION\n")) + QStringLiteral("\nORDER BY pozicia, doklad_refer");
}
