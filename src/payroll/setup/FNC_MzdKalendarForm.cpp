/*
 * Shows the working year as twelve month grids of day buttons and turns clicks on them into a list
 * of changed days. The buttons themselves hold the state: NacitajKalendar stores the loaded look
 * in a property, MyClick compares the new look with it and sets the mark, and Zmeny collects the
 * marks, reading month and day out of the object names. Rezim switches between browsing and
 * editing, and MyClick takes the mode from btnOprav. NacitajKalendar only appends buttons, so
 * ZrusKalendar has to run before a reload.
 */
#include "payroll/setup/FNC_MzdKalendarForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyKalendar.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const char* const aMesiace[] = {"január", "február", "marec", "apríl", "máj", "jún",
                                "júl", "august", "september", "október", "november", "december"};
const char* const aDniTyzdna[] = {"Po", "Ut", "St", "Št", "Pi", "So", "Ne"};

// What a day button keeps: its look as loaded ("red": a holiday) and its pending mark.
const char* const sCervenyNacitany = "cervenyNacitany";
const char* const sCerveny = "cerveny";
const char* const sZnacka = "Tag";

// The colour is kept as a property beside the style sheet, so that MyClick can ask the button for
// its state. Bold and red are separate because a weekend is bold without being red.
void Vzhlad(QToolButton* p, bool bTucny, bool bCerveny) {
  QFont f = p->font();
  f.setBold(bTucny);
  p->setFont(f);
  p->setStyleSheet(bCerveny ? S("color: red") : QString());
  p->setProperty(sCerveny, bCerveny);
}

} // namespace

TFNC_MzdKalendarForm::TFNC_MzdKalendarForm() {
  setObjectName(S("FNC_MzdKalendarForm"));
  setWindowTitle(S("Nastavenie kalendára"));
  PanelClient->setMinimumSize(692, 560);
  // The base dialog's two buttons give way to the five below; btnUloz still closes through
  // btnOKClick.
  btnOK->hide();
  btnCancel->hide();
  const auto Tlacidlo = [this](const char* sMeno, const char* sText) {
    auto* p = new QPushButton(S(sText), PanelBottom);
    p->setObjectName(S(sMeno));
    PanelBottom->layout()->addWidget(p);
    return p;
  };
  btnUloz = Tlacidlo("btnUloz", "&Ulož");
  btnUnik = Tlacidlo("btnUnik", "&Únik");
  btnStandard = Tlacidlo("btnStandard", "&Štandard");
  btnOprav = Tlacidlo("btnOprav", "&Oprav");
  btnSkonci = Tlacidlo("btnSkonci", "&Skonči");
  connect(btnUloz, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnUnik, &QPushButton::clicked, this, [this] { btnUnikClick(); });
  connect(btnStandard, &QPushButton::clicked, this, [this] { btnStandardClick(); });
  connect(btnOprav, &QPushButton::clicked, this, [this] { Rezim(true); });
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  // Four months stand in a row, 172 pixels apart, and the rows are 180 apart. June (m = 5) has its
  // grid at 16 + 172 = 188 and 56 + 180 = 236, its caption 40 above that and its weekday names 20
  // above.
  for (int m = 0; m < 12; ++m) {
    const int nLeft = 16 + 172 * (m % 4), nTop = 56 + 180 * (m / 4);
    auto* pMesiac = new QLabel(S(aMesiace[m]), PanelClient);
    pMesiac->setObjectName(S("lblM%1").arg(m + 1, 2, 10, QLatin1Char('0')));
    pMesiac->move(nLeft, nTop - 40);
    for (int d = 0; d < 7; ++d)
      (new QLabel(S(aDniTyzdna[d]), PanelClient))->move(nLeft + 20 * d + 2, nTop - 20);
  }
  Rezim(false);
}

bool TFNC_MzdKalendarForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // The dialog opens in either case; when VyplnKalend returns false, the month captions stand
  // without day buttons.
  if (VyplnKalend(SYS_Global->sRok))
    NacitajKalendar();
  return true;
}

void TFNC_MzdKalendarForm::NacitajKalendar() {
  const int nRok = SYS_Global->sRok.toInt();
  const int nMzdovy = GetMzdyMesiac();
  // The year's stored day types, read at once; a year that cannot be read shows
  // every weekday as a working day.
  TSYS_MzdyKalendar kalendar;
  bool bNacitany = true;
  try {
    kalendar.Nacitaj(SYS_ConnectionForm->SQLConnect, nRok);
  } catch (...) {
    bNacitany = false;
    SYS_Error->SetFail(S("Chyba pri načítaní typu dňa !\r\rChybové hlásenie: ") + ExceptionText(std::current_exception()));
  }
  const TSYS_Teplomer teplomer(S("Načítanie kalendára ..."));
  for (int m = 1; m <= 12; ++m) {
    TSYS_Teplomer::Pozicia(qRound(m * 100.0 / 12));
    const int nPosledny = GetKoniecMesiaca(m, SYS_Global->sRok).day();
    // The Sundays passed give the row of the grid. In a month that starts on a Wednesday the 1st
    // is in column 2 of row 0, the 5th closes that row and the 6th starts row 1.
    int nNedele = 0;
    for (int d = 1; d <= nPosledny; ++d) {
      const int nDen = GetDenTyzdna(QDate(nRok, m, d));
      auto* p = new QToolButton(PanelClient);
      // Zmeny cuts the month and day out of this name by position and Den searches by it, so both
      // depend on the two-digit form, as in btnM03D07.
      p->setObjectName(S("btnM%1D%2").arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0')));
      p->setText(QString::number(d));
      p->setFocusPolicy(Qt::StrongFocus);
      // The buttons are 21 pixels wide in steps of 20, so neighbours share a border line.
      p->setGeometry(16 + 172 * ((m - 1) % 4) + 20 * (nDen - 1), 56 + 180 * ((m - 1) / 4) + 20 * nNedele, 21, 21);
      const bool bVikend = nDen >= 6;
      // A weekend is ruled out first, so it is never red, whatever type is stored for it. The day
      // types are indexed from 0, the days from 1.
      const bool bSviatok = !bVikend && bNacitany && kalendar.Mesiac(m).aDni[size_t(d - 1)] == u'S';
      Vzhlad(p, bVikend || bSviatok, bSviatok);
      p->setProperty(sCervenyNacitany, bSviatok);
      p->setProperty(sZnacka, 0);
      // A disabled button sends no click, so locked days can never get a mark. With payroll month
      // 4, January to March are locked.
      p->setEnabled(!bVikend && m >= nMzdovy);
      connect(p, &QToolButton::clicked, this, [this, p] { MyClick(p); });
      p->show();
      aDni << p;
      if (nDen == 7)
        ++nNedele;
    }
  }
}

// The buttons are deleted at once, which leaves no old button for Den to find under a name used
// again. The callers are handlers of other buttons; called from a day button's own click, this
// would destroy the sender while it is still signalling.
void TFNC_MzdKalendarForm::ZrusKalendar() {
  for (QToolButton* p : std::as_const(aDni))
    delete p;
  aDni.clear();
}

void TFNC_MzdKalendarForm::Rezim(bool bOprava) {
  btnUloz->setEnabled(bOprava);
  btnUnik->setEnabled(bOprava);
  btnStandard->setEnabled(bOprava);
  btnOprav->setEnabled(!bOprava);
  btnSkonci->setEnabled(!bOprava);
}

void TFNC_MzdKalendarForm::MyClick(QToolButton* p) {
  // The day buttons stay enabled while browsing, so the mode is checked here: btnOprav is enabled
  // only outside editing.
  if (btnOprav->isEnabled())
    return;
  const bool bCerveny = !p->property(sCerveny).toBool();
  Vzhlad(p, bCerveny, bCerveny);
  const bool bNacitany = p->property(sCervenyNacitany).toBool();
  // The mark is the difference from the loaded state, not a count of clicks. A loaded working day
  // goes to 1 on the first click and back to 0 on the second; a loaded holiday goes to -1 and back
  // to 0.
  p->setProperty(sZnacka, bCerveny == bNacitany ? 0 : (bCerveny ? 1 : -1));
}

void TFNC_MzdKalendarForm::btnUnikClick() {
  Rezim(false);
  ZrusKalendar();
  NacitajKalendar();
}

void TFNC_MzdKalendarForm::btnStandardClick() {
  if (SYS_Prompter().Question(S("Skutočne chcete obnoviť pôvodný stav kalendára ?")) != TAnswer::Yes)
    return;
  // VyplnKalend comes before the reload, so that the new buttons show the calendar as it leaves
  // it.
  Rezim(false);
  VyplnKalend(SYS_Global->sRok);
  ZrusKalendar();
  NacitajKalendar();
}

QList<TFNC_MzdKalendarForm::TZmena> TFNC_MzdKalendarForm::Zmeny() const {
  QList<TZmena> a;
  // For btnM03D07, mid(4, 2) gives month 3 and mid(7, 2) day 7. Days toggled back to their loaded
  // state have mark 0 and are left out; the rest come in calendar order, as aDni was filled.
  for (const QToolButton* p : aDni) {
    const int nZnacka = p->property(sZnacka).toInt();
    if (nZnacka != 0)
      a.append({p->objectName().mid(4, 2).toInt(), p->objectName().mid(7, 2).toInt(), nZnacka});
  }
  return a;
}

// The pointer is valid only until the next ZrusKalendar.
QToolButton* TFNC_MzdKalendarForm::Den(int nMesiac, int nDen) const {
  return PanelClient->findChild<QToolButton*>(
      S("btnM%1D%2").arg(nMesiac, 2, 10, QLatin1Char('0')).arg(nDen, 2, 10, QLatin1Char('0')));
}

void TFNC_MzdKalendarForm::done(int nVysledok) {
  // The calendar may have been changed: it is read again at its next use.
  SYS_Global->bInitKal = false;
  TFNC_ParamForm::done(nVysledok);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdKalendarForm);
