/*
 * Builds a dialog about moving the payroll month from a description and fills in the month names
 * when it opens. The constructor finds the labels by the placeholders among the description's
 * lines; FInit reads the payroll month, refuses the one the description names, and then gets the
 * label texts from the description's functions.
 */
#include "payroll/closing/FNC_MzdObdobieForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

// The description is kept by reference and read again in FInit, so it must outlive the dialog.
TFNC_MzdObdobieForm::TFNC_MzdObdobieForm(const TPopis& p) : popisObdobia(p) {
  setObjectName(QLatin1String(p.sMeno));
  setWindowTitle(QString::fromUtf8(p.sNazov));
  btnCancel->setText(QStringLiteral("Skonči"));
  const QList<QLabel*> a = Upozornenie(p.aRiadky);
  for (int i = 0; i < a.size(); ++i) {
    // The label at place i belongs to line i. A description needs a "%1" line, since FInit writes
    // to lblAkt unconditionally; "%2" may be left out.
    if (p.aRiadky[i] == QLatin1String("%1")) {
      lblAkt = a[i];
      lblAkt->setObjectName(QStringLiteral("lblAkt"));
      lblAkt->setText(QStringLiteral("(aktualny mesiac)"));
    } else if (p.aRiadky[i] == QLatin1String("%2")) {
      lblBud = a[i];
      lblBud->setObjectName(QStringLiteral("lblBud"));
      lblBud->setText(QStringLiteral("(buduci mesiac)"));
    }
    // Places count from 0, with the placeholder lines included.
    if (p.aCervene.contains(i)) {
      QFont f = a[i]->font();
      f.setBold(true);
      a[i]->setFont(f);
      a[i]->setStyleSheet(QStringLiteral("color: red"));
    }
  }
}

bool TFNC_MzdObdobieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    nAktMes = GetMzdyMesiac();
    if (nAktMes == popisObdobia.nOdmietnuty) {
      SYS_Error->SetFail(QString::fromUtf8(popisObdobia.sOdmietnutie));
      return false;
    }
    const int nRok = SYS_Global->sRok.toInt();
    lblAkt->setText(popisObdobia.fAkt(nAktMes, nRok));
    if (lblBud && popisObdobia.fBud)
      lblBud->setText(popisObdobia.fBud(nAktMes, nRok));
    return true;
  } catch (...) {
    // An exception thrown while the month is read or named ends as a message and false, and does
    // not leave FInit.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

QString TFNC_MzdObdobieForm::Mesiac(int nMesiac, int nRok) { return GetNazovMesiaca(nMesiac) + u' ' + QString::number(nRok); }

QString TFNC_MzdObdobieForm::Nasledujuci(int nMesiac, int nRok) {
  // Month 12 of 2024 gives January 2025, month 5 gives June 2024.
  return nMesiac >= 12 ? Mesiac(1, nRok + 1) : Mesiac(nMesiac + 1, nRok);
}

// The year stays the same, so nMesiac has to be 2 or more: 13 of 2024 gives December 2024.
QString TFNC_MzdObdobieForm::Predchadzajuci(int nMesiac, int nRok) { return Mesiac(nMesiac - 1, nRok); }
