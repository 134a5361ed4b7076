/*
 * Builds the warning labels and asks the confirming question for several dialogs, holding no state
 * of its own.
 */
#include "assets/period/FNC_MajUpozornenie.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QGridLayout>
#include <QLabel>

QLabel* RiadkyUpozornenia(QWidget* pParent, QGridLayout* pMriezka, int nRiadok,
                          std::initializer_list<std::pair<const char*, const char*>> aRiadky) {
  // Stays null for an empty list, so a caller that uses the result must pass at least one line.
  QLabel* p = nullptr;
  for (const auto& [sMeno, sText] : aRiadky) {
    p = new QLabel(QString::fromUtf8(sText), pParent);
    p->setObjectName(QString::fromLatin1(sMeno));
    p->setAlignment(Qt::AlignCenter);
    pMriezka->addWidget(p, nRiadok++, 0, 1, 2);
  }
  return p;
}

bool PotvrdenieDialogu(const QWidget& dialog, const char* sOtazka) {
  return !dialog.isVisible() || SYS_Prompter().Question(QString::fromUtf8(sOtazka)) == TAnswer::Yes;
}
