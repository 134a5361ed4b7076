/*
 * Shows the steps of the annual closing and decides whether the due step may start. The
 * constructor builds the labels, FInit reads the due step from the closing variable KROK and
 * refuses a year that may not be closed, and FBeforeOK asks the questions that must be answered
 * before OK goes on. Nothing here advances KROK: the step read in FInit stays in nKrok, picks the
 * question in FBeforeOK and is the number the closing later compares with the stored one.
 */
#include "accounting/closing/FNC_UzavRokForm.h"

#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "accounting/closing/UCT_ZalohaPredUzavierkou.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_UzavRokForm::TFNC_UzavRokForm() {
  setObjectName(QStringLiteral("FNC_UzavRokForm"));
  setWindowTitle(QStringLiteral("Ročná uzávierka"));
  // The returned labels follow the order of the texts passed in, so index 0 is the red heading and
  // index 1 the bold sentence.
  const QList<QLabel*> aNadpis = Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                                              QStringLiteral("Nasledovná procedúra vykoná ročnú uzávierku účtovníctva !")});
  aNadpis[0]->setStyleSheet(QStringLiteral("color: red"));
  QFont bold = aNadpis[1]->font();
  bold.setBold(true);
  aNadpis[1]->setFont(bold);
  // The cast is unchecked: PanelClient must already have a QVBoxLayout here.
  auto* pLayout = static_cast<QVBoxLayout*>(PanelClient->layout());
  auto* pKroky = new QLabel(QStringLiteral("Kroky ročnej uzávierky:"), PanelClient);
  pKroky->setFont(bold);
  pLayout->addWidget(pKroky);
  static const char* const aKroky[] = {"1. Zálohovanie údajov",
                                       "2. Uzávierka denníka",
                                       "3. Súvahové účty -> Konečný účet súvahový",
                                       "4. Náklady a výnosy -> Účet ziskov a strát",
                                       "5. Účet ziskov a strát -> Konečný účet súvahový",
                                       "6. Otvorenie hlavnej knihy",
                                       "7. Povolenie účtovania"};
  // lblKrok[i] belongs to step i + 1, so the object names run from lblKrok1 to lblKrok7.
  for (int i = 0; i < 7; ++i) {
    lblKrok[i] = new QLabel(QString::fromUtf8(aKroky[i]), PanelClient);
    lblKrok[i]->setObjectName(QStringLiteral("lblKrok%1").arg(i + 1));
    pLayout->addWidget(lblKrok[i]);
  }
}

bool TFNC_UzavRokForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const int nRok = SYS_Global->sRok.toInt();
  if (!TUCT_RocnaUzavierka::PredchadzajuciUzavrety(nRok)) {
    SYS_Error->SetFail(TUCT_RocnaUzavierka::sPredchadzajuciNeuzavrety);
    return false;
  }
  // A value that is no number reads as 0: no label turns bold, the window still opens, and
  // FBeforeOK then refuses in its default branch.
  nKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok).toInt();
  for (int i = 0; i < 7; ++i) {
    QFont f = lblKrok[i]->font();
    f.setBold(i + 1 == nKrok);
    lblKrok[i]->setFont(f);
  }
  // The last step stores 99, so a finished year is caught here; 7 itself is still a step to be
  // done.
  if (nKrok > 7) {
    SYS_Error->SetFail(QStringLiteral("Rok je uzavretý, vykonanie ročnej uzávierky nie je povolené !"));
    return false;
  }
  return true;
}

bool TFNC_UzavRokForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  const auto ano = [](const QString& sOtazka) { return SYS_Prompter().Question(sOtazka) == TAnswer::Yes; };
  const auto modul = [&](const char* sModul) {
    return ano(QStringLiteral("POZOR !!!\r\rAktuálny rok modulu %1 ešte nie je uzavretý, pokračovať v ročnej "
                              "uzávierke ? !")
                   .arg(QString::fromLatin1(sModul)));
  };
  // A module's year is asked about only where the client uses the module: the fixed
  // assets come with the bookkeeping modules, the warehouse and payroll have switches
  // of their own.
  const auto pouziva = [](const QString& sModul) { return SYS_Global->GetGlobalVar(sModul) == QLatin1String("1"); };
  // The questions come at every step, not just the first, and the first answer other than Yes ends
  // the check. The closed mark differs by module: "A" for MAJETOK and MZDY, "3" for SKLAD.
  if ((pouziva(SYS_Global->sgPU) || pouziva(SYS_Global->sgJU)) &&
      SYS_Global->GetUzavVar(QStringLiteral("MAJETOK")) != QLatin1String("A") && !modul("MAJETOK"))
    return false;
  if (pouziva(SYS_Global->sgSklad) && SYS_Global->GetUzavVar(QStringLiteral("SKLAD")) != QLatin1String("3") &&
      !modul("SKLAD"))
    return false;
  if (pouziva(SYS_Global->sgMzdy) && SYS_Global->GetUzavVar(QStringLiteral("MZDY")) != QLatin1String("A") &&
      !modul("MZDY"))
    return false;
  // With the working year 2024 the questions of steps 6 and 7 name 2025.
  const QString sDalsi = QString::number(SYS_Global->sRok.toInt() + 1);
  switch (nKrok) {
  case 1:
    // Step 1 has no question here; the result of the backup decides whether OK goes on.
    return ZalohaPredUzavierkou();
  case 2:
    return ano(QStringLiteral("Po uzavretí denníka nebude možné spustiť prevzatie pohybov do účtovníctva !\r\r"
                              "Vykonať tento krok ?"));
  case 3:
    return ano(QStringLiteral("Preúčtovanie súvahových účtov na účet 702.\r\rVykonať tento krok ?"));
  case 4:
    return ano(QStringLiteral("Preúčtovanie nákladov a výnosov (5,6,8,9) na účet ziskov a strát (710).\r\r"
                              "Vykonať tento krok ?"));
  case 5:
    return ano(QStringLiteral("Preúčtovanie ziskov a strát (710) na konečný účet súvahový (702).\r\rVykonať tento krok ?"));
  case 6:
    return ano(QStringLiteral("Nasledovná funkcia vykoná otvorenie hlavnej knihy pre rok ") + sDalsi +
               QStringLiteral(".\r\rVykonať tento krok ?"));
  case 7:
    return ano(QStringLiteral("Nasledovná funkcia povolí prevzatie účtovných pohybov v roku ") + sDalsi +
               QStringLiteral(".\r\rVykonať tento krok ?"));
  default:
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_UzavRokForm);
