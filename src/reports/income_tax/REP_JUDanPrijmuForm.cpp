/*
 * Builds the dialog that turns the year's money journal into a personal income tax calculation,
 * which can then be printed or exported as XML. Loading fills the edits with proposals, and Enter
 * then walks a table of rows in which a row can close once the one before it is closed. Whether an
 * edit is enabled is the shared state: a disabled entry edit means a confirmed row, and the key
 * handling, the check before printing and the reopening all rely on it. Confirming certain rows
 * runs the calculation steps, which pass their results on through the edits and a few fields. The
 * last step stores the entries and unlocks the export.
 */
#include "reports/income_tax/REP_JUDanPrijmuForm.h"

#include "accounting/config/UCT_JUPocStavZaznam.h"
#include "accounting/rules/UCT_Upozornenia.h"
#include "reports/income_tax/REP_DPFOBXml.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/payroll/SYS_MzdyDan.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <iterator>
#include <stdexcept>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The working year is kept as text; text that is not a number gives 0 here, because toInt returns
// 0 on failure.
int Rok() { return SYS_Global->sRok.toInt(); }

const QColor clSilver(192, 192, 192);
const QColor clMoneyGreen(192, 220, 192);

// Base is the background of the entry area. The disabled group needs the colour as well, since the
// edits coloured here have just been disabled.
void Farba(QWidget* p, const QColor& c) {
  QPalette pal = p->palette();
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Disabled, QPalette::Base, c);
  p->setPalette(pal);
}

} // namespace

TREP_JUDanPrijmuForm::TREP_JUDanPrijmuForm() {
  setObjectName(S("REP_JUDanPrijmuForm"));
  setWindowTitle(S("Daň z príjmu"));
  auto* pOkno = new QHBoxLayout(PanelClient);
  auto* g = new QGridLayout;
  pOkno->addLayout(g, 1);
  int r = 0;
  lblNeprevzate = new QLabel(PanelClient);
  lblNeprevzate->setObjectName(S("lblNeprevzate"));
  QFont f = lblNeprevzate->font();
  f.setBold(true);
  lblNeprevzate->setFont(f);
  lblNeprevzate->setStyleSheet(S("color: red"));
  g->addWidget(lblNeprevzate, r++, 0, 1, 6);
  auto* pHlavicka = new QLabel(S("Čiastkový základ dane\nz príjmov uvedených v"), PanelClient);
  g->addWidget(pHlavicka, r, 0);
  g->addWidget(new QLabel(S("Príjmy"), PanelClient), r, 3);
  g->addWidget(new QLabel(S("Výdavky"), PanelClient), r++, 4);
  // The list must have its full size before the first call of Riadok, which stores the pictures by
  // index. Slots that no row fills stay null, and Obrazok and Stav tolerate that.
  aObrazky.resize(21, nullptr);
  const auto Riadok = [&](const char* sPopis, TSYS_CurrencyEdit* pEdit, int nObrazok) {
    g->addWidget(new QLabel(S(sPopis), PanelClient), r, 0);
    g->addWidget(pEdit, r, 1);
    auto* pObrazok = new QLabel(PanelClient);
    pObrazok->setObjectName(QStringLiteral("Image%1").arg(nObrazok));
    pObrazok->setFixedSize(18, 18);
    g->addWidget(pObrazok, r, 2);
    aObrazky[nObrazok] = pObrazok;
    return r++;
  };
  NParagraf6 = Suma("NParagraf6", false);
  // Read-only but still enabled: the amount comes from the journal, yet the edit takes the focus
  // and the Enter that confirms the row.
  NParagraf6->setReadOnly(true);
  const int r6 = Riadok("§6 :", NParagraf6, 1);
  edtPrijmy6 = Suma("edtPrijmy6", false);
  edtVydavky6 = Suma("edtVydavky6", false);
  edtPrijmy6->setReadOnly(true);
  edtVydavky6->setReadOnly(true);
  g->addWidget(edtPrijmy6, r6, 3);
  g->addWidget(edtVydavky6, r6, 4);
  NParagraf7 = Suma("NParagraf7", false);
  const int r7 = Riadok("§7 :", NParagraf7, 2);
  edtPrijmy7 = Suma("edtPrijmy7", false);
  edtVydavky7 = Suma("edtVydavky7", false);
  g->addWidget(edtPrijmy7, r7, 3);
  g->addWidget(edtVydavky7, r7, 4);
  NParagraf8 = Suma("NParagraf8", false);
  const int r8 = Riadok("§8 :", NParagraf8, 3);
  edtPrijmy8 = Suma("edtPrijmy8", false);
  edtVydavky8 = Suma("edtVydavky8", false);
  g->addWidget(edtPrijmy8, r8, 3);
  g->addWidget(edtVydavky8, r8, 4);
  NParagraf12 = Suma("NParagraf12", false);
  Riadok("Podiel na spoločne dosiahnutých príjmoch :", NParagraf12, 5);
  NUhrn = Suma("NUhrn", true);
  // Picture numbers identify rows and need not follow the display order: 20 stands between 5 and
  // 6. The numbers in the table of Riadky() must match the ones given here.
  Riadok("Úhrn čiastkových základov dane :", NUhrn, 20);
  NUpStrata = Suma("NUpStrata", false);
  Riadok("Uplatnená strata podľa §30 :", NUpStrata, 6);
  NParagraf5 = Suma("NParagraf5", false);
  Riadok("Čiastkový základ dane z príjmov uvedených v §5 :", NParagraf5, 7);
  NZiskC = Suma("NZiskC", true);
  Riadok("ZÁKLAD DANE :", NZiskC, 8);
  NOdp = Suma("NOdp", false);
  const int rOdp = Riadok("Nezdaniteľné časti základu dane §11 ods. 2 :", NOdp, 9);
  chkOdpUpl = CreateCheckBox(PanelClient, "chkOdpUpl", S("Odp.upl."));
  chkOdpUpl->setToolTip(S("Uplatniť NČZD na daňovníka"));
  // Without focus the box stays out of the tab order, and a click on it leaves the focus in the
  // row being confirmed. Its state is read when the §5 row is confirmed.
  chkOdpUpl->setFocusPolicy(Qt::NoFocus);
  g->addWidget(chkOdpUpl, rOdp, 3);
  NOdp2 = Suma("NOdp2", false);
  Riadok("Nezdaniteľé časti základu dane §11 ods. 3, 8, 10 :", NOdp2, 10);
  NOdpSpolu = Suma("NOdpSpolu", true);
  Riadok("Spolu max. do výšky základu dane: ", NOdpSpolu, 11);
  NZakDaO = Suma("NZakDaO", true);
  Riadok("Základ dane znížený o nezdaniteľné časti :", NZakDaO, 12);
  NPercDan = Suma("NPercDan", true);
  const int rPerc = Riadok("Sadzba dane z položky základ dane znížený :", NPercDan, 13);
  chkDan15Percent = CreateCheckBox(PanelClient, "chkDan15Percent", S("uplatniť sadzbu 15%"));
  chkDan15Percent->setToolTip(S("Uplatniť sadzbu 15%"));
  chkDan15Percent->setFocusPolicy(Qt::NoFocus);
  g->addWidget(chkDan15Percent, rPerc, 3, 1, 2);
  NDan = Suma("NDan", true);
  Riadok("DAŇ zaokrúhlená na 1 eurocent nadol :", NDan, 14);
  NUlv = Suma("NUlv", false);
  Riadok("Nárok na daňový bonus podľa §33 zákona :", NUlv, 15);
  NPred = Suma("NPred", false);
  Riadok("Suma preddavku vybraná podľa §43 :", NPred, 16);
  NZraz = Suma("NZraz", false);
  Riadok("Zrazený preddavok na daň zo závislej činnosti §35 :", NZraz, 17);
  NZal = Suma("NZal", false);
  Riadok("Zaplatený preddavok podľa §34 zákona :", NZal, 18);
  NDoplati = Suma("NDoplati", true);
  // The line's own caption is left empty because lblDan is placed in the same cell; its text
  // changes with the sign of the result in Vyrovnanie.
  const int rDan = Riadok("", NDoplati, 19);
  lblDan = new QLabel(S("DAŇ NA ÚHRADU (+) :"), PanelClient);
  lblDan->setObjectName(S("lblDan"));
  g->addWidget(lblDan, rDan, 0);
  // The empty line below the last row takes the spare height, which keeps the rows together at the
  // top.
  g->setRowStretch(r, 1);

  auto* pPravy = new QVBoxLayout;
  pOkno->addLayout(pPravy);
  btnOpakuj = CreateButton(PanelClient, "btnOpakuj", S("&Opakuj"));
  connect(btnOpakuj, &QPushButton::clicked, this, [this] { btnOpakujClick(); });
  pPravy->addWidget(btnOpakuj);
  pPravy->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), PanelClient));
  pPravy->addWidget(CreateEDane(PanelClient));
  btnExport = CreateButton(PanelClient, "btnExport", S("Export ..."));
  QFont fb = btnExport->font();
  fb.setBold(true);
  btnExport->setFont(fb);
  // Stays disabled until KeyDown has confirmed the last row; btnOpakujClick disables it again.
  btnExport->setEnabled(false);
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  pPravy->addWidget(btnExport);
  pPravy->addWidget(new QLabel(S("Návod:\n1.) Potvrdenie hodnoty - klávesa ENTER\n2.) Oprava hodnôt - tlačítko \"Opakuj\"\n"
                                 "3.) Vytvorenie DP - tlačítko \"Export ...\"\n     (všetky hodnoty musia byť potvrdené)"),
                               PanelClient));
  pPravy->addStretch(1);
  // Has to come after all edits are created, because the table copies their pointers.
  Riadky();
}

// Creates an amount edit and enters it in aSumy, the list btnOpakujClick goes through. A computed
// edit starts disabled and gets no event filter. The income and expense edits do get the filter,
// but no row has them as its pEdit, so Enter in them confirms nothing.
TSYS_CurrencyEdit* TREP_JUDanPrijmuForm::Suma(const char* sMeno, bool bVypocet) {
  auto* p = new TSYS_CurrencyEdit(PanelClient);
  p->setObjectName(S(sMeno));
  // Computed rows carry tag 1: the correction opens only the others again.
  p->setProperty("tag", bVypocet ? 1 : 0);
  if (bVypocet) {
    p->setEnabled(false);
    Farba(p, clMoneyGreen);
  } else {
    p->installEventFilter(this);
  }
  aSumy << p;
  return p;
}

void TREP_JUDanPrijmuForm::Riadky() {
  using T = TREP_JUDanPrijmuForm;
  // The order of the entries is the order of confirmation, and KeyDown takes the neighbours of a
  // row from it. The §12 row, for example, runs Uhrn, marks pictures 5 and 20 as confirmed and
  // makes 6 due. A row whose step fills computed lines lists their pictures too, as NOdp2 does
  // with 11 to 14. A next number of 0 marks the end of the chain.
  aRiadky = {
      {NParagraf6, false, nullptr, {1}, 2, {edtPrijmy6, edtVydavky6}},
      {NParagraf7, false, nullptr, {2}, 3, {edtPrijmy7, edtVydavky7}},
      {NParagraf8, false, nullptr, {3}, 5, {edtPrijmy8, edtVydavky8}},
      {NParagraf12, true, &T::Uhrn, {5, 20}, 6, {}},
      {NUpStrata, true, nullptr, {6}, 7, {}},
      {NParagraf5, true, &T::ZakladDane, {7, 8}, 9, {}},
      {NOdp, true, nullptr, {9}, 10, {}},
      {NOdp2, true, &T::Nezdanitelne, {10, 11, 12, 13, 14}, 15, {}},
      {NUlv, true, nullptr, {15}, 16, {}},
      {NPred, true, nullptr, {16}, 17, {}},
      {NZraz, true, nullptr, {17}, 18, {}},
      {NZal, true, &T::Vyrovnanie, {18, 19}, 0, {}},
  };
}

// Any state other than "OK" and "OTAZNIK" gets the refusal icon. The state is also kept as a
// property of the label, because Stav cannot read it back from the picture. A number without a
// picture is ignored, so loops may run over 1 to 20 without a gap check.
void TREP_JUDanPrijmuForm::Obrazok(int n, const QString& sStav) {
  QLabel* p = aObrazky.value(n);
  if (!p)
    return;
  const QStyle::StandardPixmap nIkona = sStav == QLatin1String("OK")        ? QStyle::SP_DialogApplyButton
                                        : sStav == QLatin1String("OTAZNIK") ? QStyle::SP_MessageBoxQuestion
                                                                            : QStyle::SP_DialogNoButton;
  p->setPixmap(style()->standardIcon(nIkona).pixmap(16, 16));
  p->setProperty("stav", sStav);
}

// Gives an empty string for a number that has no picture.
QString TREP_JUDanPrijmuForm::Stav(int nObrazok) const {
  const QLabel* p = aObrazky.value(nObrazok);
  return p ? p->property("stav").toString() : QString();
}

// Disabling is more than looks: it records that the row is confirmed. Code that disables an entry
// edit for another reason would let the next row be confirmed too early.
void TREP_JUDanPrijmuForm::Uzavri(TSYS_CurrencyEdit* p) {
  p->setEnabled(false);
  Farba(p, clSilver);
}

// The year's values must be in vypocet before Nacitaj runs, because the proposal of the 15 % rate
// already asks them, and later ZakladDane does so without checking.
bool TREP_JUDanPrijmuForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // A year whose statutory values are not delivered is not computed at all.
  vypocet = TREP_JUDanPrijmuVypocet::Rok(Rok());
  if (!vypocet) {
    SYS_Error->SetFail(TREP_JUDanPrijmuVypocet::TextBezHodnot(Rok()));
    return false;
  }
  // An exception while reading, such as one from the database, becomes a message and a refused
  // opening instead of leaving the method.
  try {
    if (!Nacitaj())
      return false;
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri inicializácií okna, chybové hlásenie: ") + ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

bool TREP_JUDanPrijmuForm::Nacitaj() {
  const TSYS_WaitCursor kurzor;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The limit is the day after the working date and is compared with "less than", so lines dated
  // on the working date itself count. A working date of 31 March gives 1 April.
  const TSYS_Params p{{S("rok"), Rok()}, {S("po"), SYS_Global->GetCurDate().addDays(1)}};
  // The year's lines up to the working date by the paragraph of their kind; lines
  // without a kind form a group of their own, which no row takes.
  const TSYS_Result r = c.Exec(
      S("SELECT coalesce(trim(k.paragraf), ''), coalesce(sum(d.pcel), 0), coalesce(sum(d.vcel), 0) "
        "FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu AND s.rok = :rok "
        "LEFT JOIN ksz.ju_druhpv k ON k.cislo_subjektu = d.druhpv WHERE d.datum < :po GROUP BY 1 ORDER BY 1"),
      p);
  TSYS_CurrencyEdit* const aPar[] = {NParagraf6, NParagraf7, NParagraf8};
  TSYS_CurrencyEdit* const aPrijmy[] = {edtPrijmy6, edtPrijmy7, edtPrijmy8};
  TSYS_CurrencyEdit* const aVydavky[] = {edtVydavky6, edtVydavky7, edtVydavky8};
  // Cleared first, because the loop sets the box only when the journal has a §6 group; otherwise
  // it would keep an earlier state.
  chkDan15Percent->setChecked(false);
  for (int i = 0; i < 3; ++i) {
    // The index gives the paragraph code as the kinds store it: 0 becomes "06", 1 "07" and 2 "08".
    const QString sPar = QStringLiteral("0%1").arg(6 + i);
    Currency nPrijmy, nVydavky;
    bool bNajdeny = false;
    // The query groups by paragraph, so at most one line matches. Without a match both amounts
    // stay 0 and the row is proposed as 0.
    for (int n = 0; n < r.RowCount(); ++n)
      if (r.AsString(n, 0) == sPar) {
        nPrijmy = r.AsCurrency(n, 1);
        nVydavky = r.AsCurrency(n, 2);
        bNajdeny = true;
      }
    aPrijmy[i]->SetValue(nPrijmy);
    aVydavky[i]->SetValue(nVydavky);
    // May be negative when the expenses exceed the income; the rows of §6 to §8 accept that, and
    // the loss then lowers the sum in Uhrn.
    aPar[i]->SetValue(nPrijmy - nVydavky);
    if (i == 0 && bNajdeny)
      chkDan15Percent->setChecked(vypocet->Sadzba15(nPrijmy));
  }
  // Insurance paid: the first kind of each type in the order of the kinds' codes, so
  // that the same kind counts on every run; a second kind of a type is not added.
  // The year's lines are summed by kind in one pass: a sum per insurance kind would
  // read the whole journal once for each.
  const TSYS_Result q = c.Exec(
      S("SELECT k.dp_typ, coalesce(j.suma, 0) "
        "FROM ksz.ju_druhpv k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu AND s.zlozka = 51 "
        "LEFT JOIN (SELECT d.druhpv, sum(d.vcel) AS suma FROM ksz.ju_dennik d JOIN ksz.subjekty ds "
        "ON ds.cislo_subjektu = d.cislo_subjektu AND ds.rok = :rok GROUP BY d.druhpv) j ON j.druhpv = k.cislo_subjektu "
        "WHERE k.dp_typ IN ('S', 'Z') AND coalesce(k.platnost_od, 0) <= :rok "
        "AND (coalesce(k.platnost_do, 0) >= :rok OR coalesce(k.platnost_do, 0) = 0) ORDER BY s.refer, s.cislo_subjektu"),
      {{S("rok"), Rok()}});
  nSumaSP = Currency();
  nSumaZP = Currency();
  // The flags, not the amounts, record that a type has been taken. If the first kind of type S
  // sums to 0 and the second to 120, nSumaSP stays 0.
  bool bSP = false, bZP = false;
  for (int n = 0; n < q.RowCount(); ++n) {
    const QString sTyp = q.AsString(n, 0);
    if (sTyp == QLatin1String("S") && !bSP) {
      nSumaSP = q.AsCurrency(n, 1);
      bSP = true;
    } else if (sTyp == QLatin1String("Z") && !bZP) {
      nSumaZP = q.AsCurrency(n, 1);
      bZP = true;
    }
  }
  // Only the first row is due after loading; the others wait for their predecessors.
  for (int n = 1; n <= 20; ++n)
    Obrazok(n, n == 1 ? S("OTAZNIK") : S("NIEOK"));
  const TSYS_Result ps = c.Exec(S("SELECT coalesce(odp, 0), coalesce(odp2, 0), coalesce(danbon, 0), "
                                  "coalesce(preddavky, 0), coalesce(zalohy, 0), coalesce(uplatnit_odp, 'N') "
                                  "FROM ksz.ju_pocstav WHERE rok = :rok"),
                                {{S("rok"), Rok()}});
  // A year without an opening state row is allowed: the stored entries are then proposed as 0 and
  // the deduction box stays off.
  const bool bRiadok = ps.RowCount() > 0;
  const auto Hodnota = [&](int i) { return bRiadok ? ps.AsCurrency(0, i) : Currency(); };
  NOdp->SetValue(Hodnota(0));
  NOdp2->SetValue(Hodnota(1));
  // A plain sum for display; Nezdanitelne later limits it to the tax base.
  NOdpSpolu->SetValue(NOdp->Value() + NOdp2->Value());
  NUlv->SetValue(Hodnota(2));
  NPred->SetValue(Hodnota(3));
  NZal->SetValue(Hodnota(4));
  chkOdpUpl->setChecked(bRiadok && ps.AsString(0, 5) == QLatin1String("A"));
  lblNeprevzate->setText(GetTextNerozuctovane(SYS_Global->sRok));
  return true;
}

void TREP_JUDanPrijmuForm::VFocus() {
  TREP_ParamForm::VFocus();
  // The first row to confirm gets the focus, so that Enter works as soon as the dialog is shown.
  NParagraf6->setFocus();
}

bool TREP_JUDanPrijmuForm::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
  if (pUdalost->type() == QEvent::KeyPress) {
    auto* pEdit = qobject_cast<TSYS_CurrencyEdit*>(pObjekt);
    const int nQtKey = static_cast<QKeyEvent*>(pUdalost)->key();
    const bool bEnter = nQtKey == Qt::Key_Return || nQtKey == Qt::Key_Enter;
    // Return and the keypad's Enter have different Qt codes and are both turned into 13, the one
    // code KeyDown acts on. Other keys pass through it without effect and go on to the edit.
    int nKey = bEnter ? 13 : nQtKey;
    if (pEdit)
      KeyDown(pEdit, nKey);
    // Enter confirms a row, never the dialog.
    if (bEnter)
      return true;
  }
  return TREP_ParamForm::eventFilter(pObjekt, pUdalost);
}

// Tries to confirm the row of pEdit. Looking at the directly preceding row is enough, because that
// one could not have closed before its own predecessor. The checks and the calculation come first;
// pictures, colours and focus change only after they succeed, so a refused row stays as it was.
void TREP_JUDanPrijmuForm::KeyDown(TSYS_CurrencyEdit* pEdit, int& nKey) {
  const auto it = std::find_if(aRiadky.cbegin(), aRiadky.cend(), [pEdit](const TRiadok& r) { return r.pEdit == pEdit; });
  if (it == aRiadky.cend())
    return;
  // A row waits until the one before it is confirmed.
  if (it != aRiadky.cbegin() && std::prev(it)->pEdit->isEnabled())
    return;
  if (nKey != 13 || !pEdit->isEnabled())
    return;
  // Applies from the §12 row on; the partial bases of §6 to §8 may be losses.
  if (it->bBezZapornej && pEdit->Value() < Currency()) {
    SYS_Error->SetFail(S("Hodnota nesmie byť záporná !"));
    return;
  }
  // Rows without a step of their own have a null pointer here. For the last row the step includes
  // saving: if that fails, the row stays open, the export stays disabled and FBeforeOK still
  // refuses.
  if (it->fVypocet && !(this->*it->fVypocet)())
    return;
  for (int n : it->aPotvrdene)
    Obrazok(n, S("OK"));
  if (it->nDalsi)
    Obrazok(it->nDalsi, S("OTAZNIK"));
  Uzavri(pEdit);
  // The income and expense totals close together with their paragraph, so they cannot drift from
  // the confirmed base.
  for (TSYS_CurrencyEdit* p : it->aSumy)
    Uzavri(p);
  if (std::next(it) != aRiadky.cend())
    std::next(it)->pEdit->setFocus();
  else
    btnExport->setEnabled(true);
}

// Keeps the signed sum in nZiskS and shows it with a floor of 0. With §6 at 1000, §7 at -1500 and
// the rest 0, nZiskS is -500 and NUhrn shows 0. ZakladDane continues from nZiskS, not from the
// displayed amount.
bool TREP_JUDanPrijmuForm::Uhrn() {
  nZiskS = NParagraf6->Value() + NParagraf7->Value() + NParagraf8->Value() + NParagraf12->Value();
  NUhrn->SetValue(qMax(Currency(), nZiskS));
  return true;
}

bool TREP_JUDanPrijmuForm::ZakladDane() {
  // The claimed loss reduces the partial bases down to 0 at most, and §5 is added afterwards, so a
  // loss never touches it. With nZiskS 3000, a loss of 5000 and §5 at 8000, the base is 0 + 8000 =
  // 8000.
  NZiskC->SetValue(qMax(Currency(), nZiskS - NUpStrata->Value()) + NParagraf5->Value());
  // Replaces the amount loaded from the opening state: the deduction depends on the base just
  // computed. The user can still change it, since the NOdp row is confirmed next.
  NOdp->SetValue(chkOdpUpl->isChecked() ? vypocet->Nczd(NZiskC->Value()) : Currency());
  return true;
}

bool TREP_JUDanPrijmuForm::Nezdanitelne() {
  // The deductions cannot exceed the base: 5000 + 500 against a base of 4000 gives 4000, and the
  // reduced base becomes 0. ComputeDan reads this edit, so it must be set first.
  NOdpSpolu->SetValue(qMin(NOdp->Value() + NOdp2->Value(), NZiskC->Value()));
  ComputeDan();
  return true;
}

void TREP_JUDanPrijmuForm::ComputeDan() {
  const Currency nZnizeny = qMax(Currency(), NZiskC->Value() - NOdpSpolu->Value());
  NZakDaO->SetValue(nZnizeny);
  const bool b15 = chkDan15Percent->isChecked();
  NDan->SetValue(GetDanZPrijmov(nZnizeny, Rok(), b15));
  // The rate is asked with the same base, year and 15 % choice as the tax, so the two agree. When
  // the base or the tax is 0, the rate shows as 0.
  NPercDan->SetValue(NZiskC->Value() > Currency() && NDan->Value() != Currency() ? GetSadzbaDane(nZnizeny, Rok(), b15)
                                                                                   : Currency());
}

bool TREP_JUDanPrijmuForm::Vyrovnanie() {
  // A bonus or withheld tax above the tax is not carried over.
  const Currency nDan = qMax(Currency(), NDan->Value() - NUlv->Value() - NPred->Value());
  // With a tax of 1000, a bonus of 200 and 100 withheld under §43, nDan is 700. Advances of 500
  // and 300 then give Dopl = -100, an overpayment.
  Dopl = nDan - NZal->Value() - NZraz->Value();
  lblDan->setText(Dopl >= Currency() ? S("DAŇ NA ÚHRADU (+):") : S("PREPLATOK (-):"));
  bPreplatok = Dopl < Currency();
  // The edit shows the amount without its sign, so bPreplatok has to travel with it to the print
  // and the XML. A result of exactly 0 counts as tax to pay.
  NDoplati->SetValue(Dopl.Abs());
  return Uloz();
}

bool TREP_JUDanPrijmuForm::Uloz() {
  const TSYS_Params p{{S("rok"), Rok()}};
  if (SYS_ConnectionForm->SQLConnect.Value(S("SELECT count(*) FROM ksz.ju_pocstav WHERE rok = :rok"), p).toInt() == 0) {
    SYS_Error->SetWarning(S("Počiatočné stavy roku %1 neexistujú, hodnoty priznania neboli uložené !").arg(Rok()));
    // Returning true is deliberate in its effect: without an opening state row nothing is stored,
    // but the calculation still finishes and the export opens.
    return true;
  }
  TUCT_JUPocStavZaznam z(true);
  z.sChybaUlozenia = S("Chyba pri ukladaní hodnôt priznania !");
  z.Vytvor();
  if (!z.FRetrieve(Rok()))
    return false;
  // The record is read first and then switched to editing, so the fields not set below keep their
  // stored values.
  z.Hlavicka.Edit();
  // The same columns that Nacitaj proposes from; a column added here needs its counterpart there.
  // NZraz has none, so it is not proposed from a stored value.
  const std::pair<const char*, TSYS_CurrencyEdit*> aPolia[] = {
      {"odp", NOdp}, {"odp2", NOdp2}, {"danbon", NUlv}, {"preddavky", NPred}, {"zalohy", NZal}};
  for (const auto& [sPole, pEdit] : aPolia)
    z.Hlavicka.FieldByName(S(sPole)).SetAsCurrency(pEdit->Value());
  // Nacitaj compares with "A", so the two letters must stay in step with it.
  z.Hlavicka.FieldByName(S("uplatnit_odp")).SetAsString(chkOdpUpl->isChecked() ? S("A") : S("N"));
  return z.FUpdate(false);
}

// Reopens the entry edits and leaves the computed ones disabled, still showing their old figures
// until their rows are confirmed again. With NZal enabled once more, printing is refused too.
void TREP_JUDanPrijmuForm::btnOpakujClick() {
  for (TSYS_CurrencyEdit* p : aSumy)
    if (p->property("tag").toInt() == 0) {
      p->setEnabled(true);
      // An empty palette drops the grey of a confirmed row and brings back the inherited colours.
      p->setPalette(QPalette());
    }
  for (int n = 1; n <= 20; ++n)
    Obrazok(n, n == 1 ? S("OTAZNIK") : S("NIEOK"));
  NParagraf6->setFocus();
  btnExport->setEnabled(false);
}

bool TREP_JUDanPrijmuForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  // NZal belongs to the last row, so its being disabled proves that the whole chain, including
  // Vyrovnanie, has succeeded.
  if (NZal->isEnabled()) {
    SYS_Error->SetFail(S("Pred tlačou najprv treba dokončiť výpočet dane !"));
    return false;
  }
  return true;
}

// The returned pointer refers to a static table and stays valid while the program runs. A new tax
// year needs a row here and also a version in TREP_DPFOBXml; with the row alone, CreateDPFOB
// reports an error.
const TREP_JUDanPrijmuForm::TZapisovac* TREP_JUDanPrijmuForm::Zapisovac(int nRok) {
  // One row per tax year whose return is written; the form code names its version.
  static const TZapisovac aZapisovace[] = {
      {2025, "DPFOBv25", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2024, "DPFOBv24", &TREP_JUDanPrijmuForm::CreateDPFOB},
      {2023, "DPFOBv23", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2022, "DPFOBv22", &TREP_JUDanPrijmuForm::CreateDPFOB},
      {2021, "DPFOBv21", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2020, "DPFOBv20", &TREP_JUDanPrijmuForm::CreateDPFOB},
      {2019, "DPFOBv19", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2018, "DPFOBv18", &TREP_JUDanPrijmuForm::CreateDPFOB},
      {2017, "DPFOBv17", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2016, "DPFOBv16", &TREP_JUDanPrijmuForm::CreateDPFOB},
      {2015, "DPFOBv15", &TREP_JUDanPrijmuForm::CreateDPFOB}, {2014, "DPFOBv14", &TREP_JUDanPrijmuForm::CreateDPFOB},
  };
  for (const TZapisovac& z : aZapisovace)
    if (z.nRok == nRok)
      return &z;
  return nullptr;
}

void TREP_JUDanPrijmuForm::btnExportClick() {
  const TZapisovac* z = Zapisovac(Rok());
  if (!z) {
    SYS_Error->SetFail(S("DPFO typu B pre aktuálny rok ešte nie je podporované !"));
    return;
  }
  (this->*z->fZapis)(*z);
}

// Copies the edits as they stand and computes nothing, so the values belong together once all rows
// are confirmed.
TREP_DPFOBUdaje TREP_JUDanPrijmuForm::Udaje() const {
  TREP_DPFOBUdaje u;
  u.nParagraf5 = NParagraf5->Value();
  u.nPrijmy6 = edtPrijmy6->Value();
  u.nVydavky6 = edtVydavky6->Value();
  u.nPrijmy7 = edtPrijmy7->Value();
  u.nVydavky7 = edtVydavky7->Value();
  u.nPrijmy8 = edtPrijmy8->Value();
  u.nVydavky8 = edtVydavky8->Value();
  u.nUpStrata = NUpStrata->Value();
  u.nZiskC = NZiskC->Value();
  u.nOdp = NOdp->Value();
  u.nOdp2 = NOdp2->Value();
  u.nOdpSpolu = NOdpSpolu->Value();
  u.nZakDaO = NZakDaO->Value();
  u.nDan = NDan->Value();
  u.nUlv = NUlv->Value();
  u.nPred = NPred->Value();
  u.nZraz = NZraz->Value();
  u.nZal = NZal->Value();
  u.nDoplati = NDoplati->Value();
  u.bPreplatok = bPreplatok;
  u.b15 = chkDan15Percent->isChecked();
  u.nSumaSP = nSumaSP;
  u.nSumaZP = nSumaZP;
  // The firm's data of the working year in one read.
  const TSYS_Result f = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT dic, sknace, fo_priezvisko, fo_meno, fo_titul, ulica, cislo, psc, obec, telefon, mobil, email "
        "FROM ksz.firma WHERE rok = :rok"),
      {{S("rok"), Rok()}});
  // Without a firm record for the year the texts keep their initial state, and the export still
  // goes on.
  if (f.RowCount() > 0) {
    u.sDic = f.AsString(0, 0);
    u.sSkNace = f.AsString(0, 1);
    u.sPriezvisko = f.AsString(0, 2);
    u.sMeno = f.AsString(0, 3);
    u.sTitul = f.AsString(0, 4);
    u.sUlica = f.AsString(0, 5);
    u.sCislo = f.AsString(0, 6);
    u.sPsc = f.AsString(0, 7);
    u.sObec = f.AsString(0, 8);
    u.sTelefon = f.AsString(0, 9);
    u.sMobil = f.AsString(0, 10);
    u.sEmail = f.AsString(0, 11);
  }
  // Taken from TSYS_Hodiny, not from the working date that limits the journal and appears on the
  // print. CreateDPFOB also passes it on when asking for the file name.
  u.dDnes = TSYS_Hodiny::Dnes();
  return u;
}

void TREP_JUDanPrijmuForm::CreateDPFOB(const TZapisovac& z) {
  const TSYS_WaitCursor kurzor;
  try {
    const TREP_DPFOBXml::TVerzia* v = TREP_DPFOBXml::Verzia(z.nRok);
    // Checked before the database is read. The exception is caught below, so this case ends in the
    // same message as any other failed export.
    if (!v)
      throw std::runtime_error("the form of the year is not described");
    const TREP_DPFOBUdaje u = Udaje();
    QString sSubor = XmlExportSubor(S("dpfo_b_") + QString::number(z.nRok), u.dDnes);
    ExportXml(sSubor, TREP_DPFOBXml::Riadky(*v, u), QString::fromLatin1(z.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri exporte DP !"), ExceptionText(std::current_exception())));
  }
}

// The names are the keys under which the report receives its values, so a renamed one has to
// change in the report as well. ZNISTR and DANBON have no edit of their own and are calculated
// here from two others; ZAKDAO and ZAKDAO2 carry the same amount.
QList<std::pair<QString, QVariant>> TREP_JUDanPrijmuForm::Premenne() const {
  const QString sDatum = SYS_Global->GetCurDate().toString(S("dd.MM.yyyy"));
  const auto V = [](const Currency& n) { return QVariant::fromValue(n); };
  return {{S("TITLE"), (S("daň z príjmu fyzických osôb k ") + sDatum).toUpper()},
          {S("DATUM"), sDatum},
          {S("DANTEXT"), bPreplatok ? S("PREPLATOK (-)") : S("DAŇ NA ÚHRADU (+)")},
          {S("PARAGRAF6"), V(NParagraf6->Value())},
          {S("PARAGRAF7"), V(NParagraf7->Value())},
          {S("PARAGRAF8"), V(NParagraf8->Value())},
          {S("PARAGRAF12"), V(NParagraf12->Value())},
          {S("UHRN"), V(NUhrn->Value())},
          {S("UPSTRATA"), V(NUpStrata->Value())},
          {S("ZNISTR"), V(NUhrn->Value() - NUpStrata->Value())},
          {S("PARAGRAF5"), V(NParagraf5->Value())},
          {S("ZISKC"), V(NZiskC->Value())},
          {S("ODP"), V(NOdp->Value())},
          {S("ODP2"), V(NOdp2->Value())},
          {S("ODPSPOLU"), V(NOdpSpolu->Value())},
          {S("ZAKDAO"), V(NZakDaO->Value())},
          {S("ZAKDAO2"), V(NZakDaO->Value())},
          {S("PERCDAN"), V(NPercDan->Value())},
          {S("DAN"), V(NDan->Value())},
          {S("ULV"), V(NUlv->Value())},
          {S("DANBON"), V(NDan->Value() - NUlv->Value())},
          {S("PRED"), V(NPred->Value())},
          {S("ZRAZ"), V(NZraz->Value())},
          {S("ZAL"), V(NZal->Value())},
          {S("DOPLATI"), V(NDoplati->Value())}};
}

bool TREP_JUDanPrijmuForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (!bVysledok)
    return false;
  // The variables are collected inside the callback, from the edits as they are when it runs.
  ZobrazZostavuDat(S("ju_danzprijmu"), [this](TSYS_Report& report) {
    for (const auto& [sMeno, hodnota] : Premenne())
      report.SetVariable(sMeno, hodnota);
  });
  return bVysledok;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUDanPrijmuForm);
