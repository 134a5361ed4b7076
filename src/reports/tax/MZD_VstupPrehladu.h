#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QList>
#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the input dialogs of the payroll's tax statements share: the caption, a
// scroll box of rows and, below everything, the centred OK button, the default one,
// which accepts. Esc rejects; the reports read the dialogs back however they close.
// The total rows of their amounts are kept by one routine.
class TMZD_VstupPrehladu : public TSYS_BaseForm {
  Q_OBJECT
public:
  // A total row and the rows it adds up.
  struct TSucet {
    int nRiadok;
    QList<int> aCasti;
  };

  QPushButton* btnOK = nullptr;

protected:
  TMZD_VstupPrehladu(const char* sMeno, const char* sTitulok, QWidget* pParent);
  // The scroll box, stretched in l; its page, where the rows are laid.
  QWidget* Plocha(QBoxLayout* l);
  // The OK button below what the main layout holds.
  void Dokonci();
  // A label in bold.
  static QLabel* Tucny(const QString& sText, QWidget* pRodic);
  // After a change of an amount: each total of aSucty, in their order, set (fNastav)
  // to the sum of its rows' amounts (fSuma), then fPotom; the changes these make run
  // none of it again.
  void Spocitaj(const QList<TSucet>& aSucty, const std::function<Currency(int)>& fSuma,
                const std::function<void(int, const Currency&)>& fNastav, const std::function<void()>& fPotom = {});

  QVBoxLayout* pHlavny = nullptr;

private:
  bool bPocita = false;
};
