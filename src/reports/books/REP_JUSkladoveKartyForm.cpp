/*
 * Prints stock cards as they stood on a chosen day, with or without their movements. Karty loads
 * the cards with their opening stock and then overwrites the closing columns with the states that
 * StavKariet computes for that day. Pohyby loads the movements up to the same day, and both
 * restrict themselves through Vyber to the same chosen cards. FRun connects the two data sets to
 * the template and shows or hides the movement bands.
 */
#include "reports/books/REP_JUSkladoveKartyForm.h"

#include "accounting/rules/UCT_StavKariet.h"
#include "reports/books/REP_JUObdobieForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Adds the button to the parent's own layout, so the parent must already have one; the constructor
// creates it before the first call.
QRadioButton* Volba(QWidget* pRodic, QButtonGroup* pSkupina, const char* sMeno, const QString& sText) {
  auto* p = new QRadioButton(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  pSkupina->addButton(p);
  pRodic->layout()->addWidget(p);
  return p;
}

} // namespace

TREP_JUSkladoveKartyForm::TREP_JUSkladoveKartyForm() {
  setWindowTitle(QStringLiteral("Skladové karty"));
  auto* l = new QVBoxLayout(PanelClient);
  auto* g1 = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  new QVBoxLayout(g1);
  auto* s1 = new QButtonGroup(g1);
  rbtKartyJeden = Volba(g1, s1, "rbtKartyJeden", QStringLiteral("aktuálny záznam"));
  rbtKartyOd = Volba(g1, s1, "rbtKartyOd", QStringLiteral("všetky označené záznamy"));
  l->addWidget(g1);
  auto* g2 = new QGroupBox(QStringLiteral("  Skladové karty tlačiť  "), PanelClient);
  auto* m = new QGridLayout(g2);
  edtKuDnu = new QDateEdit(g2);
  edtKuDnu->setObjectName(QStringLiteral("edtKuDnu"));
  edtKuDnu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  edtKuDnu->setCalendarPopup(true);
  m->addWidget(new QLabel(QStringLiteral("Ku dňu:"), g2), 0, 0);
  m->addWidget(edtKuDnu, 0, 1);
  auto* pVolby = new QWidget(g2);
  // The layout registers itself with pVolby, where Volba finds it through layout().
  new QVBoxLayout(pVolby);
  auto* s2 = new QButtonGroup(pVolby);
  D1 = Volba(pVolby, s2, "D1", QStringLiteral("bez pohybov"));
  D2 = Volba(pVolby, s2, "D2", QStringLiteral("s pohybmi"));
  m->addWidget(pVolby, 1, 0, 1, 2);
  l->addWidget(g2);
  l->addStretch(1);
  rbtKartyJeden->setChecked(true);
  D1->setChecked(true);
}

// With fewer than two records the current one is preselected, otherwise the marked ones. The day
// returns to today at each call, while the choice between D1 and D2 is kept.
bool TREP_JUSkladoveKartyForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  (nPocetSub < 2 ? rbtKartyJeden : rbtKartyOd)->setChecked(true);
  edtKuDnu->setDate(QDate::currentDate());
  return true;
}

// The text begins with AND and uses the alias k, so a statement that includes it needs a WHERE
// condition before it and ksz.ju_karty_hlavicka under that alias.
QString TREP_JUSkladoveKartyForm::Vyber() const {
  return QStringLiteral(" AND (k.cislo_subjektu IN ") +
         IntArrayToSQLList(TREP_JUObdobieForm::Vybrane(*this, rbtKartyJeden->isChecked())) + QStringLiteral(") ");
}

// The opening stock is selected twice under different names: the columns ending in _ps stay as
// read, while stav_ks, cena_ks and cena_celkom are starting values for the loop below. A card
// opened with 10 pieces at 2.50 begins with 25.00 in both totals, and only cena_celkom changes
// afterwards.
std::unique_ptr<TSYS_DataSet> TREP_JUSkladoveKartyForm::Karty() const {
  // Shared by the print's query and the one given to StavKariet, so both cover the same cards. It
  // contains :rok, which is why each of them gets that parameter.
  const QString sKarty = QStringLiteral("FROM ksz.ju_karty_hlavicka k "
                                        "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = k.cislo_subjektu "
                                        "WHERE (subjekty.rok = :rok) ") +
                         Vyber();
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT k.cislo_subjektu, subjekty.refer, subjekty.nazov, k.skladpol, k.mj, k.datum, "
                                      "k.cena_ps, k.stav_ps, round(coalesce(k.cena_ps, 0) * coalesce(k.stav_ps, 0), 2) AS "
                                      "cena_celkom_ps, k.cena_ps AS cena_ks, k.stav_ps AS stav_ks, "
                                      "round(coalesce(k.cena_ps, 0) * coalesce(k.stav_ps, 0), 2) AS cena_celkom ") +
                       sKarty + QStringLiteral("ORDER BY subjekty.refer")};
  const int nRok = SYS_Global->sRok.toInt();
  q->SetParam(QStringLiteral("rok"), nRok);
  q->Open();
  // The state at the day, replayed by the cards' own routine into the print's rows.
  QHash<int, TStavKarty> aStavy;
  for (const TStavKarty& s :
       StavKariet(QStringLiteral("SELECT k.cislo_subjektu AS karta, k.stav_ps, k.cena_ps ") + sKarty,
                  {{QStringLiteral("rok"), nRok}}, edtKuDnu->date()))
    aStavy.insert(s.nKarta, s);
  for (q->First(); !q->Eof(); q->Next()) {
    const auto it = aStavy.constFind(q->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger());
    // A card without a computed state keeps its opening stock, price and total as the closing
    // ones.
    if (it == aStavy.cend())
      continue;
    q->Edit();
    // A receipt that leaves the card at 0 makes no average: the price before it stays.
    q->FieldByName(QStringLiteral("stav_ks")).SetAsCurrency(it->bNulovy ? Currency() : it->nStav);
    q->FieldByName(QStringLiteral("cena_ks")).SetAsCurrency(it->nCena);
    q->FieldByName(QStringLiteral("cena_celkom")).SetAsCurrency(it->bNulovy ? Currency() : it->nHodnota);
    q->Post();
  }
  // The loop leaves the data set at its end; the caller gets it back on the first card.
  q->First();
  return q;
}

// The header table is joined because Vyber filters by its alias k. Sorting by cislo_objektu after
// the day gives movements of one day a fixed order. The amount is rounded to four decimals, so 3
// pieces at 1.2345 give 3.7035, and a missing quantity or price counts as 0.
std::unique_ptr<TSYS_DataSet> TREP_JUSkladoveKartyForm::Pohyby() const {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT p.cislo_subjektu, p.cislo_objektu, p.riadok, p.datpoh, p.text_r, p.druhpoh, "
                                      "p.jedcena, p.kusy, p.zostatok, round(coalesce(p.kusy, 0) * coalesce(p.jedcena, 0), 4) "
                                      "AS cena FROM ksz.ju_karty_polozka p JOIN ksz.ju_karty_hlavicka k ON "
                                      "k.cislo_subjektu = p.cislo_subjektu WHERE p.datpoh <= :datum ") +
                       Vyber() + QStringLiteral("ORDER BY p.cislo_subjektu, p.datpoh, p.cislo_objektu")};
  q->SetParam(QStringLiteral("datum"), edtKuDnu->date());
  q->Open();
  return q;
}

bool TREP_JUSkladoveKartyForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Declared outside the lambda because the report gets only bare pointers; the data sets stay
  // alive until FRun returns.
  std::unique_ptr<TSYS_DataSet> pKarty, pPohyby;
  ZobrazZostavuDat(QStringLiteral("ju_skladkarty"), [&](TSYS_Report& report) {
    pKarty = Karty();
    pPohyby = Pohyby();
    report.SetDataSet(QStringLiteral("Master Data"), pKarty.get());
    report.SetDataSet(QStringLiteral("Pohyby"), pPohyby.get());
    // The movements are loaded and connected in either case; D2 decides only whether their bands
    // print. The three names must match bands in the template.
    for (const char* s : {"GroupHeader1", "DetailData1", "GroupFooter1"})
      report.Band(QLatin1String(s)).Visible = D2->isChecked();
    report.SetVariable(QStringLiteral("DATUM"), edtKuDnu->date().toString(QStringLiteral("dd.MM.yyyy")));
    report.SetVariable(QStringLiteral("ROK"), SYS_Global->sRok);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUSkladoveKartyForm);
