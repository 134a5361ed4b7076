/*
 * Prints asset cards from two independent choices: the state (current table or a month's archive)
 * and the cards (the current one or the marked ones). FRun hands the report four datasets: the
 * cards from Data, two sets of depreciation rows from Odpisy and the firm row of the working year.
 * Data and Odpisy both take their card numbers from Karty, so the detail rows belong to the cards
 * printed. FInit has to set the choices before they are read.
 */
#include "assets/reports/REP_MAJKartaDMForm.h"

#include "assets/reports/REP_MajMesiacArchivu.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The card's columns the print shows, each "_refer" the code of the record its stem
// points to (alias of the register row joined for it).
const std::pair<const char*, const char*> aStlpce[] = {
    {"vyrcislo", nullptr},       {"odbor", "subodbor"},      {"kp", "subkp"},         {"stavba", "substavba"},
    {"poh_zar", "subpohzar"},    {"poh_vyr", "subpohvyr"},   {"datum_zar", nullptr},  {"datum_vyr", nullptr},
    {"doklad_zar", nullptr},     {"doklad_vyr", nullptr},    {"pracovnik", "subprac"}, {"utvar", "subutv"},
    {"okruh", "subokr"},         {"stroj", "substroj"},      {"cislo_stroja", nullptr}, {"kusy", nullptr},
    {"zv_datum", nullptr},       {"zv_cena", nullptr},       {"d_skupina", "subskup"}, {"d_zivotnost", nullptr},
    {"d_sposob", nullptr},       {"d_uplatnit", nullptr},    {"d_rok", nullptr},      {"d_vst_cena", nullptr},
    {"d_odpis", nullptr},        {"d_opravky", nullptr},     {"u_sposob", nullptr},   {"u_sadzba", nullptr},
    {"u_zivotnost", nullptr},    {"u_rok", nullptr},         {"u_mesacny", nullptr},  {"u_od11", nullptr},
    {"u_vst_cena", nullptr},     {"u_opravky", nullptr},     {"u_zost_cena", nullptr}, {"poznamky", nullptr}};

// The caption is decoded as UTF-8 because the labels carry Slovak letters; the object name is
// plain ASCII.
QRadioButton* Volba(QWidget* pParent, const char* sMeno, const char* sText) {
  auto* p = new QRadioButton(QString::fromUtf8(sText), pParent);
  p->setObjectName(QString::fromLatin1(sMeno));
  return p;
}

} // namespace

TREP_MAJKartaDMForm::TREP_MAJKartaDMForm() {
  setObjectName(QStringLiteral("REP_MAJKartaDMForm"));
  setWindowTitle(QStringLiteral("Karty DM"));
  auto* v = new QVBoxLayout(PanelClient);
  // Puts two buttons, and optionally a widget under the first, into a box. Volba created the
  // buttons on PanelClient, so they are moved to the box first. Each pair gets its own button
  // group, which keeps the choice of state independent of the choice of cards.
  const auto Skupina = [this, v](QRadioButton* a, QRadioButton* b, QWidget* pPod) {
    auto* g = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
    auto* l = new QVBoxLayout(g);
    a->setParent(g);
    b->setParent(g);
    l->addWidget(a);
    if (pPod) {
      pPod->setParent(g);
      l->addWidget(pPod);
    }
    l->addWidget(b);
    auto* skupina = new QButtonGroup(g);
    skupina->addButton(a);
    skupina->addButton(b);
    v->addWidget(g);
  };
  rbtKartyArch = Volba(PanelClient, "rbtKartyArch", "z archívu za mesiac:");
  rbtKartyAkt = Volba(PanelClient, "rbtKartyAkt", "aktuálny mesiac");
  cmbKartyMes = new QComboBox(PanelClient);
  cmbKartyMes->setObjectName(QStringLiteral("cmbKartyMes"));
  Skupina(rbtKartyArch, rbtKartyAkt, cmbKartyMes);
  rbtKartyOd = Volba(PanelClient, "rbtKartyOd", "všetky označené záznamy");
  rbtKartyJeden = Volba(PanelClient, "rbtKartyJeden", "aktuálny záznam");
  Skupina(rbtKartyOd, rbtKartyJeden, nullptr);
  PrepojMesiaceArchivu(rbtKartyArch, cmbKartyMes);
  rbtKartyAkt->setChecked(true);
  rbtKartyJeden->setChecked(true);
  v->addStretch(1);
}

bool TREP_MAJKartaDMForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The month list is refilled at each start. With fewer than two records marked the current one
  // is preselected, otherwise the marked ones: a count of 1 gives rbtKartyJeden, 2 gives
  // rbtKartyOd.
  NaplnMesiaceArchivu(rbtKartyArch, rbtKartyAkt, cmbKartyMes);
  (nPocetSub < 2 ? rbtKartyJeden : rbtKartyOd)->setChecked(true);
  return true;
}

// The current record counts even when it is not marked. With rbtKartyOd and nothing marked the
// literal has no elements, so the "= ANY" tests in Data and Odpisy match no row.
QString TREP_MAJKartaDMForm::Karty() const {
  QStringList a;
  for (int n : rbtKartyJeden->isChecked() ? QList<int>{nSubjektAkt} : aSubjekty)
    a << QString::number(n);
  return ArrayLiteral(a);
}

// Builds the query from aStlpce, so a new column on the print needs only a new entry there. The
// rok test on subjekty also drops a card whose register row is not found, since a comparison with
// null is not true.
std::unique_ptr<TSYS_DataSet> TREP_MAJKartaDMForm::Data() {
  const bool bArchiv = rbtKartyArch->isChecked();
  QStringList aVyber{QStringLiteral("subjekty.refer"), QStringLiteral("subjekty.nazov")};
  QStringList aSpojenia{QStringLiteral("LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = maj.cislo_subjektu")};
  // The pair {"kp", "subkp"} adds maj.kp and subkp.refer AS kp_refer to the columns and a join of
  // ksz.subjekty as subkp on maj.kp. Each alias must be unique in the table, as every one becomes
  // a join of its own; the left join keeps cards whose column is null.
  for (const auto& [sStlpec, sAlias] : aStlpce) {
    const QString s = QLatin1String(sStlpec);
    aVyber << QStringLiteral("maj.") + s;
    if (!sAlias)
      continue;
    const QString a = QLatin1String(sAlias);
    aVyber << QStringLiteral("%1.refer AS %2_refer").arg(a, s);
    aSpojenia << QStringLiteral("LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = maj.%2").arg(a, s);
  }
  // Archive rows are matched to the chosen cards by karta, current rows by cislo_subjektu. The
  // same expression is returned as cislo_subjektu, so it can be paired with karta of the Odpisy
  // rows in either state.
  const QString sCislo = bArchiv ? QStringLiteral("maj.karta") : QStringLiteral("maj.cislo_subjektu");
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT %1 AS cislo_subjektu, ").arg(sCislo) + aVyber.join(QStringLiteral(", ")) +
                       (bArchiv ? QStringLiteral(" FROM ksz.maj_archiv maj ") : QStringLiteral(" FROM ksz.maj_karty maj ")) +
                       aSpojenia.join(QLatin1Char(' ')) + QStringLiteral(" WHERE subjekty.rok <= :rok") +
                       (bArchiv ? QStringLiteral(" AND maj.archiv_rok = :rok AND maj.archiv_mesiac = :mesiac") : QString()) +
                       QStringLiteral(" AND %1 = ANY (CAST(:karty AS integer[]))").arg(sCislo)};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  // The :mesiac placeholder is in the SQL only for the archive, so it is bound only then.
  if (bArchiv)
    q->SetParam(QStringLiteral("mesiac"), MesiacArchivu(cmbKartyMes));
  q->SetParam(QStringLiteral("karty"), Karty());
  q->Open();
  return q;
}

// Both calls read the same rows of ksz.maj_odpisy and differ in the columns only. The rows are
// limited by year, not by the archive month chosen, and come sorted by card and year.
std::unique_ptr<TSYS_DataSet> TREP_MAJKartaDMForm::Odpisy(bool bDanove) {
  auto q = CreateQuery();
  q->SQL = QStringList{
      QStringLiteral("SELECT o.cislo_subjektu, o.karta, o.rok_vypoctu, %1 FROM ksz.maj_odpisy o "
                     "WHERE o.karta = ANY (CAST(:karty AS integer[])) AND o.rok_vypoctu <= :rok "
                     "ORDER BY o.karta, o.rok_vypoctu")
          .arg(bDanove ? QStringLiteral("o.zaccena, o.odpis, o.koncena, o.sadzba")
                       : QStringLiteral("o.u_zaccena, o.u_odpis, o.u_koncena, o.u_pozn"))};
  q->SetParam(QStringLiteral("karty"), Karty());
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

bool TREP_MAJKartaDMForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The report receives bare pointers, so the datasets are owned here, outside the callback, and
  // live until ZobrazZostavuDat returns. Owned inside the lambda, they would be destroyed as soon
  // as it ended.
  std::unique_ptr<TSYS_DataSet> pData, pDanove, pUctovne, pFirma;
  ZobrazZostavuDat(QStringLiteral("maj_karta"), [&](TSYS_Report& report) {
    pData = Data();
    pDanove = Odpisy(true);
    pUctovne = Odpisy(false);
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok")};
    q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    q->Open();
    pFirma = std::move(q);
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Danove odpisy"), pDanove.get());
    report.SetDataSet(QStringLiteral("Uctovne odpisy"), pUctovne.get());
    report.SetDataSet(QStringLiteral("Firma"), pFirma.get());
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJKartaDMForm);
