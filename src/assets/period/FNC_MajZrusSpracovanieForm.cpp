/*
 * Warns before a month's closing is cancelled and names the month that would be reopened. FInit
 * reads the current month, refuses when there is nothing to go back to and fills the bold label;
 * FBeforeOK then asks for confirmation.
 */
#include "assets/period/FNC_MajZrusSpracovanieForm.h"

#include "assets/period/FNC_MajUpozornenie.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TFNC_MajZrusSpracovanieForm::TFNC_MajZrusSpracovanieForm() {
  setObjectName(QStringLiteral("FNC_MajZrusSpracovanieForm"));
  setWindowTitle(QStringLiteral("Zrušenie mesačného spracovania"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pMriezka = new QGridLayout(PanelClient);
  // Added by a call of its own because the returned label is needed for the bold font and for the
  // text set in FInit.
  lblObdobie = RiadkyUpozornenia(PanelClient, pMriezka, 0, {{"lblObdobie", "(posledný uzavretý mesiac)"}});
  QFont f = lblObdobie->font();
  f.setBold(true);
  lblObdobie->setFont(f);
  RiadkyUpozornenia(PanelClient, pMriezka, 1,
                    {{"Label13", "! ! !   U P O Z O R N E N I E   ! ! !"},
                     {"Label2", "Nasledovná funkcia vykoná zrušenie uzávierky mesiaca"},
                     {"Label6", "a vráti spracovanie o mesiac späť !"},
                     {"Label3", "Návrat na predchádzajúci mesiac zruší všetky\núdaje v aktuálnom mesiaci !\n\n"
                                "Skutočne chcete pokračovat ?"}});
  pMriezka->setRowStretch(5, 1);
  resize(420, 240);
}

bool TFNC_MajZrusSpracovanieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    nAktMes = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
    // An empty or non-numeric value converts to 0 and is refused just as month 1 is.
    if (nAktMes <= 1)
      throw EKolmar(QString::fromUtf8(
          "Prvý mesiac majetku ešte nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !"));
    // The label names the month before the current one: 5 shows April, and 13, the state after
    // December's closing, shows December.
    lblObdobie->setText(GetNazovMesiaca(nAktMes - 1) + QLatin1Char(' ') + SYS_Global->sRok);
    return true;
  } catch (...) {
    // The exception ends here as a reported failure and a false result, so the caller sees it like
    // any other refused initialisation.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

bool TFNC_MajZrusSpracovanieForm::FBeforeOK() {
  return TFNC_ParamForm::FBeforeOK() &&
         PotvrdenieDialogu(*this, "Skutočne chcete spustiť zrušenie uzávierky mesiaca majetku ?");
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajZrusSpracovanieForm);
