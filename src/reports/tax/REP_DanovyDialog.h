#pragma once
#include <QDate>
#include <QString>
#include <functional>

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TREP_ParamForm;

// What the dialogs of the payroll's tax statements share: date edits that may
// hold no date, the framed export box on the right ("Export ...", its note and
// the e-filing choice) and the firm's data of the working year.
class TREP_DanovyDialog {
public:
  // A date edit that starts empty: no date until the user gives one.
  static QDateEdit* PrazdnyDatum(QWidget* pRodic, const char* sMeno);
  // Its date; null while it is empty.
  static QDate Datum(const QDateEdit* p);
  // The bevel and the export box after what pRiadky holds, the box's button
  // running fExport and, with bOdovzdanie, the choice of hand-off made on f; the button.
  static QPushButton* ExportBox(TREP_ParamForm& f, QHBoxLayout* pRiadky, const std::function<void()>& fExport,
                                bool bOdovzdanie = true);

  // The header's rows on the left of a dialog: each a label and its control, and
  // the employer's two groups, the natural person's surname, first name and title
  // and the legal person's business name and legal form, their edits named
  // sPredpona + "Priezvisko", "Meno", "Titul", "Obchodne", "Forma".
  struct TRiadky {
    QWidget* pRodic;
    QGridLayout* g;
    int r = 0;
    QHBoxLayout* pOkno = nullptr; // the rows' grid, with the export box beside it
    // The dialog's client panel laid out as both tax dialogs have it: the rows'
    // grid on the left, room for the export box on the right.
    static TRiadky Panel(QWidget* pPanel);
    void Riadok(const char* sPopis, QWidget* p);
    void Zamestnavatel(const char* sPredpona, QLineEdit*& pPriezvisko, QLineEdit*& pMeno, QLineEdit*& pTitul,
                       QLineEdit*& pObchodne, QLineEdit*& pForma);
  };
  // The employer's group of the firm of the working year filled from the firm's
  // data (the legal form from the payroll configuration); the other group keeps
  // what it holds.
  static void NaplnZamestnavatela(QLineEdit* pPriezvisko, QLineEdit* pMeno, QLineEdit* pTitul, QLineEdit* pObchodne,
                                  QLineEdit* pForma);

  // The firm's data of year nRok in one read; empty texts for a year without its row.
  struct TFirma {
    QString sDic, sUlica, sCislo, sPsc, sObec, sTelefon, sEmail, sFax;
  };
  static TFirma Firma(int nRok);
};
