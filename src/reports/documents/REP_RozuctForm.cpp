/*
 * Prints the posting of fourteen kinds of document with one form class driven by a table. Each row
 * of aDruhy names a kind's class, title, tables, columns, joins and template, and a static
 * initializer registers a factory for each row. The constructor takes one row as popis; from it
 * Hlavicky builds the header query, Dennik sorts the journal lines and FRun chooses the template
 * and its variables. Adding a kind therefore means adding a row, provided its columns use the
 * aliases its joins define.
 */
#include "reports/documents/REP_RozuctForm.h"

#include "accounting/posting/UCT_DennikDokladov.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The joins the kinds' columns use: the partner of the header or of the line, the
// currency, the paired record and the line's VAT code.
#define PARTNER_H "LEFT JOIN ksz.subjekty pa ON pa.cislo_subjektu = h.partner "
// Both partner joins use the alias pa, so a kind can take only one of them. This one, like PAROVY
// and SADZBA, reads the alias l, which exists only when the kind names a table of lines.
#define PARTNER_L "LEFT JOIN ksz.subjekty pa ON pa.cislo_subjektu = l.partner "
#define MENA "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena "
#define PAROVY "LEFT JOIN ksz.subjekty pv ON pv.cislo_subjektu = l.parovy "
// The trailing space in each join matters: the joins are pasted one after another and WHERE
// follows the last directly.
#define SADZBA "LEFT JOIN ksz.subjekty sz ON sz.cislo_subjektu = l.sadzba "

// These columns come from the header and its joins alone, so the kinds using them name no table of
// lines and print one row per document. PREDDAVOK below works the same way.
#define FAKTURA                                                                                                       \
  "s.nazov, pa.refer AS partner_refer, pa.nazov AS partner_nazov, h.d_dodania, h.d_vyhotovenia, h.d_evidencie, "      \
  "h.d_splatnosti, h.fakt_suma, h.fakt_suma_cm, h.zaloha_suma, h.zaloha_suma_cm, h.suma, h.suma_cm, h.neuhr_suma, "    \
  "h.neuhr_suma_cm, h.parznak, m.refer AS mena_refer"
#define PREDDAVOK                                                                                                     \
  "s.nazov, pa.refer AS partner_refer, pa.nazov AS partner_nazov, h.d_dodania, h.d_vyhotovenia, h.d_evidencie, "      \
  "h.suma, h.suma_cm, h.zaklad, h.zaklad_cm, h.dph, h.dph_cm, h.parznak, m.refer AS mena_refer"
#define MIMORIADNY                                                                                                    \
  "s.nazov, h.datum, h.suma, l.riadok, pa.refer AS partner_refer, pa.nazov AS partner_nazov, l.suma_r, l.parznak, "   \
  "pv.refer AS parovy_refer"
#define DANOVY                                                                                                        \
  "s.nazov, h.datum, pa.refer AS partner_refer, pa.nazov AS partner_nazov, h.suma, h.parznak, l.riadok, l.text_r, "   \
  "l.suma_r, sz.refer AS sadzba_refer"
// A bank statement line's amount is income for these operations, else expenditure.
#define PRIJEM "l.operacia IN ('I', '+', 'P', 'R', 'S')"
// Each amount lands in one column and leaves 0 in its counterpart: a line of 100 with operation P
// gives prijem_tm 100 and vydaj_tm 0, and with an operation outside the list 0 and 100. An empty
// operation fails the test too and counts as expenditure.
#define BANKA                                                                                                         \
  "h.datum, m.refer AS mena_refer, l.riadok, l.operacia, l.datum_o, pa.refer AS partner_refer, "                      \
  "CASE WHEN " PRIJEM " THEN l.suma_r_cm ELSE 0 END AS prijem_cm, CASE WHEN " PRIJEM " THEN 0 ELSE l.suma_r_cm END "   \
  "AS vydaj_cm, CASE WHEN " PRIJEM " THEN l.suma_r ELSE 0 END AS prijem_tm, CASE WHEN " PRIJEM " THEN 0 ELSE "         \
  "l.suma_r END AS vydaj_tm, l.parznak, pv.refer AS parovy_refer"
// The alias op has no join macro; the cash voucher's row in aDruhy spells that join out, and these
// columns fail without it.
#define POKLADNA                                                                                                      \
  "h.datum, m.refer AS mena_refer, s.nazov AS text, pa.refer AS partner_refer, coalesce(nullif(op.dlhy_nazov, ''), "  \
  "pa.nazov) AS partner_nazov, h.suma_dokl, h.suma_dokl_cm, l.riadok, l.operacia, l.parznak, sz.refer AS "            \
  "sadzba_refer, l.text_r, l.suma_r, l.suma_r_cm, pv.refer AS parovy_refer"

// Several kinds read the same table under different titles, for example invoices and other
// receivables. Nothing in their rows filters by kind, so only the selection from Vyber decides
// which documents are printed.
const char* const sPohladavky = "ksz.pohladavky_hlavicka";
const char* const sZavazky = "ksz.zavazky_hlavicka";
const char* const sPreddavky = "ksz.preddavky_hlavicka";
const char* const sMimoriadne = "ksz.mimoriadne_doklady_hlavicka";
const char* const sMimoriadneL = "ksz.mimoriadne_doklady_polozka";
const char* const sDanove = "ksz.danove_doklady_hlavicka";
const char* const sDanoveL = "ksz.danove_doklady_polozka";

QCheckBox* Podpis(QWidget* pRodic, QVBoxLayout* pKlient, const char* sMeno, const char* sText, bool bZaskrtnute) {
  auto* p = new QCheckBox(QString::fromUtf8(sText), pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->setChecked(bZaskrtnute);
  pKlient->addWidget(p);
  return p;
}

} // namespace

// A null table of lines means one row per document. The object name and its heading are either
// both set or both null; they let kinds share a template, as when TREP_InePohRozuctForm prints
// fakturarozuct with its own heading. The two flags decide whether the TM variable is passed and
// whether journal lines are sorted by source line. The size is fixed at 14, so a new row needs a
// larger number here and in the class declaration.
const TREP_RozuctPopis TREP_RozuctForm::aDruhy[14] = {
    {"TREP_BankVypRozuctForm", "Rozúčtovanie bankového výpisu", "ksz.bankove_vypisy_hlavicka",
     "ksz.bankove_vypisy_polozka", BANKA, MENA PARTNER_L PAROVY, "bankvyprozuct", nullptr, nullptr, false, true},
    {"TREP_FakturaDodRozuctForm", "Rozúčtovanie dodávateľskej faktúry", sZavazky, nullptr, FAKTURA, PARTNER_H MENA,
     "fakturadodrozuct", nullptr, nullptr, true, false},
    {"TREP_FakturaRozuctForm", "Rozúčtovanie odberateľskej faktúry", sPohladavky, nullptr, FAKTURA, PARTNER_H MENA,
     "fakturarozuct", nullptr, nullptr, true, false},
    {"TREP_InePohRozuctForm", "Iné pohľadávky - rozúčtovanie dokladu", sPohladavky, nullptr, FAKTURA, PARTNER_H MENA,
     "fakturarozuct", "TypMemo", "INÉ POHĽADÁVKY", true, false},
    {"TREP_IneZavRozuctForm", "Iné záväzky - rozúčtovanie dokladu", sZavazky, nullptr, FAKTURA, PARTNER_H MENA,
     "fakturadodrozuct", "TypMemo", "INÉ ZÁVÄZKY", true, false},
    {"TREP_InternyRozuctForm", "Rozúčtovanie interného dokladu", "ksz.interne_doklady_hlavicka", nullptr,
     "s.nazov, h.datum, h.suma", "", "internyrozuct", nullptr, nullptr, true, false},
    {"TREP_KompRozuctForm", "Rozúčtovanie kompenzačného dokladu", "ksz.kompenzacne_doklady_hlavicka",
     "ksz.kompenzacne_doklady_polozka",
     "s.nazov, h.datum, h.suma, l.riadok, l.operacia, pa.refer AS partner_refer, pa.nazov AS partner_nazov, l.suma_r, "
     "l.parznak, pv.refer AS parovy_refer",
     PARTNER_L PAROVY, "komprozuct", nullptr, nullptr, false, false},
    {"TREP_MimoInkRozuctForm", "Rozúčtovanie dokladu o mimoriadnom inkase", sMimoriadne, sMimoriadneL, MIMORIADNY,
     PARTNER_L PAROVY, "mimo_rozuct", nullptr, nullptr, false, false},
    {"TREP_MimoUhrRozuctForm", "Rozúčtovanie dokladu o mimoriadnej úhrade", sMimoriadne, sMimoriadneL, MIMORIADNY,
     PARTNER_L PAROVY, "mimo_rozuct", "mvTyp", "DOKLAD O MIMORIADNEJ ÚHRADE", false, false},
    {"TREP_VysDanRozuctForm", "Rozúčtovanie výstupného daňového dokladu", sDanove, sDanoveL, DANOVY, PARTNER_H SADZBA,
     "dandokl_rozuct", "mvTyp", "VÝSTUPNÝ DAŇOVÝ DOKLAD", false, false},
    {"TREP_VstDanRozuctForm", "Rozúčtovanie vstupného daňového dokladu", sDanove, sDanoveL, DANOVY, PARTNER_H SADZBA,
     "dandokl_rozuct", nullptr, nullptr, false, false},
    {"TREP_PriPredRozuctForm", "Daňové doklady o prijatom preddavku - rozúčtovanie dokladu", sPreddavky, nullptr,
     PREDDAVOK, PARTNER_H MENA, "predrozuct", nullptr, nullptr, true, false},
    {"TREP_PosPredRozuctForm", "Daňové doklady o poskytnutom preddavku - rozúčtovanie dokladu", sPreddavky, nullptr,
     PREDDAVOK, PARTNER_H MENA, "predrozuct", "TypMemo", "POSKYTNUTÉ PREDDAVKY", true, false},
    {"TREP_PoklDoklRozuctForm", "Rozúčtovanie pokladničného dokladu", "ksz.pokladnicne_doklady_hlavicka",
     "ksz.pokladnicne_doklady_polozka", POKLADNA,
     MENA PARTNER_H PAROVY SADZBA "LEFT JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = h.partner ",
     "pokldoklrozuct", nullptr, nullptr, false, false},
};

// One class serves all kinds, so the registered name has to come from the row. The object name is
// the same without its first letter: TREP_KompRozuctForm becomes REP_KompRozuctForm. Only the
// signature of the person who posted is ticked at first.
TREP_RozuctForm::TREP_RozuctForm(const TREP_RozuctPopis& p) : TREP_DokladForm(QString::fromUtf8(p.sNazov)), popis(p) {
  sRegisteredName = QLatin1String(p.sTrieda);
  setObjectName(sRegisteredName.mid(1));
  pKlient->addWidget(new QLabel(QStringLiteral("Tlačiť podpis pre:"), PanelClient));
  chkRozuctoval = Podpis(PanelClient, pKlient, "chkRozuctoval", "rozúčtoval", true);
  chkKontroloval = Podpis(PanelClient, pKlient, "chkKontroloval", "kontroloval", false);
  chkSchvalil = Podpis(PanelClient, pKlient, "chkSchvalil", "schválil", false);
  pKlient->addStretch();
}

// The base class goes first, so that the focus set here is the one that stays.
void TREP_RozuctForm::VFocus() {
  TREP_DokladForm::VFocus();
  rbtAkt->setFocus();
}

// Assembles the query from the kind's row. With a table of lines it returns a row per line,
// ordered by line within the document, and a document without lines still gets one row because the
// join is a left one. Without such a table neither the join nor the order by l.riadok may appear,
// since l would be unknown.
std::unique_ptr<TSYS_DataSet> TREP_RozuctForm::Hlavicky() {
  const bool bPolozky = popis.sPolozky != nullptr;
  auto q = CreateQuery();
  // The CASE has no ELSE, so a state other than Z, R or S gives a null stav_ext. The kind's joins
  // go after the one for lines because they may refer to l.
  q->SQL = QStringList{
      QStringLiteral("SELECT h.cislo_subjektu, s.refer, CASE h.stav WHEN 'Z' THEN 'Zapísaný' WHEN 'R' THEN ") +
      (QLatin1String(popis.sTrieda) == QLatin1String("TREP_PosPredRozuctForm") ? QStringLiteral("'Rozúčovaný'")
                                                                                : QStringLiteral("'Rozúčtovaný'")) +
      QStringLiteral(" WHEN 'S' THEN 'Stornovaný' END AS stav_ext, ") + QString::fromUtf8(popis.sStlpce) +
      QStringLiteral(" FROM ") + QLatin1String(popis.sTabulka) +
      QStringLiteral(" h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu ") +
      (bPolozky ? QStringLiteral("LEFT JOIN %1 l ON l.cislo_subjektu = h.cislo_subjektu ").arg(QLatin1String(popis.sPolozky))
                : QString()) +
      QLatin1String(popis.sSpojenia) + QStringLiteral("WHERE ") + Vyber(QStringLiteral("h.cislo_subjektu")) +
      QStringLiteral(" ORDER BY s.refer") + (bPolozky ? QStringLiteral(", l.riadok") : QString())};
  q->Open();
  return q;
}

// Lines are grouped by source document and month. A kind with bPoRiadkoch then follows the
// document's own lines, and the record number comes last to settle the order of lines that are
// otherwise equal.
std::unique_ptr<TSYS_DataSet> TREP_RozuctForm::Dennik() {
  return RiadkyDennika(Vyber(QStringLiteral("j.prv_doklad")),
                       QStringLiteral("j.prv_doklad, j.mesiac") +
                           (popis.bPoRiadkoch ? QStringLiteral(", j.prv_riadok") : QString()) +
                           QStringLiteral(", j.cislo_subjektu"));
}

bool TREP_RozuctForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  Tlac(QLatin1String(popis.sSablona),
       {{QStringLiteral("Master Data"), [this] { return Hlavicky(); }},
        {QStringLiteral("Detail Data"), [this] { return Dennik(); }},
        {QStringLiteral("Firma Data"), [] { return Firma(); }}},
       [this](TSYS_Report& report) {
         if (popis.bTM)
           report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         // The picture is looked up once and the result used for all three signatures. An unticked
         // box sends 0 whether or not the picture exists, so a signature needs both the tick and
         // the picture.
         const int nPodpis = JeObrazok(QStringLiteral("podpis2"));
         report.SetVariable(QStringLiteral("JE_PODPIS_ROZUCTOVAL"), chkRozuctoval->isChecked() ? nPodpis : 0);
         report.SetVariable(QStringLiteral("JE_PODPIS_KONTROLOVAL"), chkKontroloval->isChecked() ? nPodpis : 0);
         report.SetVariable(QStringLiteral("JE_PODPIS_SCHVALIL"), chkSchvalil->isChecked() ? nPodpis : 0);
         // Replaces the text of one object in a shared template. Kinds without an object name
         // leave the template's own text, which is why TREP_MimoInkRozuctForm sets nothing while
         // TREP_MimoUhrRozuctForm does.
         if (popis.sObjekt)
           report.Object(QLatin1String(popis.sObjekt)).Text = QString::fromUtf8(popis.sNadpis);
       });
  return true;
}

// Every kind under its own class name, the name the catalogue stores.
static const bool bRegistered_TREP_RozuctForm = [] {
  // Each factory keeps a reference to its row, not a copy. That holds because aDruhy lives as long
  // as the program; a temporary or local table would leave the factories with dangling references.
  // The array is also defined above this initializer in the same source, so its rows are ready
  // when the loop runs.
  for (const TREP_RozuctPopis& p : TREP_RozuctForm::aDruhy)
    TREP_ParamRegistry::Instance().Register(QLatin1String(p.sTrieda),
                                            [&p] { return std::unique_ptr<TREP_ParamForm>(new TREP_RozuctForm(p)); });
  return true;
}();

// Adds the source document's reference to the journal statement of TUCT_DennikDokladov. The
// condition and the order are pasted in as SQL, so both must be non-empty, use the alias j for
// journal columns and carry no WHERE or ORDER BY of their own. Values can be left to fParametre,
// which is passed on to Dotaz. The left join keeps a journal line whose source document isn't
// found, with an empty prv_doklad_refer.
std::unique_ptr<TSYS_DataSet> TREP_RozuctForm::RiadkyDennika(const QString& sPodmienka, const QString& sPoradie,
                                                             const std::function<void(TSYS_DataSet&)>& fParametre) {
  return Dotaz(TUCT_DennikDokladov::Vyber(QStringLiteral(", subprv.refer AS prv_doklad_refer"),
                                          QStringLiteral("LEFT JOIN ksz.subjekty subprv ON subprv.cislo_subjektu = j.prv_doklad")) +
                   QStringLiteral(" WHERE ") + sPodmienka + QStringLiteral(" ORDER BY ") + sPoradie,
               fParametre);
}
