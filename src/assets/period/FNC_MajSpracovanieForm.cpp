/*
 * Turns the stored state of the asset month into three linked tick boxes and reports which steps
 * were chosen. FInit must run first: it reads the month and the done flags and sets what can be
 * ticked. The click handlers then keep the choice consistent, so a ticked closing never stands
 * beside a selectable step left unticked. FBeforeOK asks about the chosen steps, and Odpisy,
 * DanoveOdpisy and Uzavierka give the result.
 */
#include "assets/period/FNC_MajSpracovanieForm.h"

#include "assets/period/MAJ_ObdobieMajetku.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The enabled test matters because FInit shows a finished step as ticked but disabled; by the tick
// alone it would run a second time.
bool Plati(const QCheckBox* p) { return p->isChecked() && p->isEnabled(); }

// Ticks only a box the user could tick. The handlers listen to clicked, which setChecked does not
// emit, so no handler sets off another one.
void Zaskrtni(QCheckBox* p) {
  if (p->isEnabled() && !p->isChecked())
    p->setChecked(true);
}

} // namespace

TFNC_MajSpracovanieForm::TFNC_MajSpracovanieForm() {
  setObjectName(QStringLiteral("FNC_MajSpracovanieForm"));
  setWindowTitle(QStringLiteral("Mesačné spracovanie"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pMriezka = new QGridLayout(PanelClient);
  Label1 = new QLabel(QStringLiteral("A K T U Á L N Y   M E S I A C :"), PanelClient);
  lblObdobie = LabelObdobiaMajetku(PanelClient);
  const auto Box = [this](const char* sNazov, const char* sText) {
    auto* p = new QCheckBox(QString::fromUtf8(sText), PanelClient);
    p->setObjectName(QString::fromLatin1(sNazov));
    return p;
  };
  chkOdpisy = Box("chkOdpisy", "výpočet mesačných odpisov");
  chkDanOdpisy = Box("chkDanOdpisy", "výpočet daňových odpisov");
  chkUzavierka = Box("chkUzavierka", "uzávierka mesiaca");
  connect(chkOdpisy, &QCheckBox::clicked, this, [this] { chkOdpisyClick(); });
  connect(chkDanOdpisy, &QCheckBox::clicked, this, [this] { chkDanOdpisyClick(); });
  connect(chkUzavierka, &QCheckBox::clicked, this, [this] { chkUzavierkaClick(); });
  pMriezka->addWidget(Label1, 0, 0);
  pMriezka->addWidget(lblObdobie, 0, 1);
  pMriezka->addWidget(chkOdpisy, 1, 0, 1, 2);
  pMriezka->addWidget(chkDanOdpisy, 2, 0, 1, 2);
  pMriezka->addWidget(chkUzavierka, 3, 0, 1, 2);
  pMriezka->setRowStretch(4, 1);
  resize(400, 200);
}

bool TFNC_MajSpracovanieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  if (SYS_Global->IsJU())
    chkOdpisy->setText(QStringLiteral("archivácia kariet majetku"));
  sMes = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed();
  // Month 13 is the state after December is closed: no month is left to process, so the dialog
  // fails before any box is set.
  if (sMes == QLatin1String("13")) {
    SYS_Error->SetFail(
        QString::fromUtf8("Posledný mesiac majetku je uzavretý, spracovanie mesiaca nie je povolené !"));
    return false;
  }
  lblObdobie->setText(GetNazovMesiaca(sMes.toInt()) + QLatin1Char(' ') + SYS_Global->sRok);
  const auto JeA = [](const QString& s) { return SYS_Global->GetLokalVar(s).trimmed() == QLatin1String("A"); };
  const bool bUctovny = JeA(SYS_Global->srUctovnyOdpis), bDanovy = JeA(SYS_Global->srDanovyOdpis);
  chkOdpisy->setChecked(bUctovny);
  chkOdpisy->setEnabled(!bUctovny);
  chkDanOdpisy->setChecked(bDanovy);
  // In month 5 the tax box stays disabled whatever its flag; in month 12 it can be ticked until
  // the flag is "A".
  chkDanOdpisy->setEnabled(sMes == QLatin1String("12") && !bDanovy);
  chkUzavierka->setChecked(false);
  chkUzavierka->setEnabled(true);
  return true;
}

void TFNC_MajSpracovanieForm::chkOdpisyClick() {
  if (chkOdpisy->isChecked())
    return;
  // A disabled tax box keeps its tick, as that shows work already done. Only a pending choice is
  // withdrawn, along with the closing.
  if (chkDanOdpisy->isEnabled())
    chkDanOdpisy->setChecked(false);
  chkUzavierka->setChecked(false);
}

// Tax depreciation pulls the monthly step in with it; unticking it withdraws the closing but
// leaves the monthly step chosen.
void TFNC_MajSpracovanieForm::chkDanOdpisyClick() {
  if (chkDanOdpisy->isChecked())
    Zaskrtni(chkOdpisy);
  else
    chkUzavierka->setChecked(false);
}

void TFNC_MajSpracovanieForm::chkUzavierkaClick() {
  if (!chkUzavierka->isChecked())
    return;
  Zaskrtni(chkOdpisy);
  Zaskrtni(chkDanOdpisy);
}

bool TFNC_MajSpracovanieForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // A dialog that is not shown has nobody to answer, so the run goes on with the boxes as they are
  // set.
  if (!isVisible())
    return true;
  const auto Ano = [](const char* s) { return SYS_Prompter().Question(QString::fromUtf8(s)) == TAnswer::Yes; };
  if (Odpisy() && !Ano(SYS_Global->IsJU() ? "Skutočne chcete spustiť archiváciu kariet majetku ?"
                                          : "Skutočne chcete spustiť výpočet mesačných odpisov ?"))
    return false;
  if (DanoveOdpisy() && !Ano("Skutočne chcete spustiť výpočet daňových odpisov ?"))
    return false;
  // Without the closing there is no third question; a No to any question asked stops the whole
  // run, not just that step.
  return !Uzavierka() || Ano("Skutočne chcete vykonať uzávierku aktuálneho mesiaca ?");
}

bool TFNC_MajSpracovanieForm::Odpisy() const { return Plati(chkOdpisy); }
bool TFNC_MajSpracovanieForm::DanoveOdpisy() const { return Plati(chkDanOdpisy); }
bool TFNC_MajSpracovanieForm::Uzavierka() const { return chkUzavierka->isChecked(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajSpracovanieForm);
