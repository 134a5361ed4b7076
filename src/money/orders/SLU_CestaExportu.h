#pragma once
#include <QString>

// The folder the bank files and SEPA files of a payment order are exported to: as
// the export dialogs propose it and as an export remembers it. A folder is kept on
// the order's own bank account (class 20, column cesta) and, for an order without
// one in the payroll's folder of orders, in the payroll's payment-order
// configuration of the working year. A remembered folder is only a proposal: the
// dialog accepts only a folder that exists.
class TSLU_CestaExportu {
public:
  static constexpr int nZlozkaPrikazovMiezd = 935;

  struct TPociatok {
    QString sCesta;    // empty when none is remembered
    QString sKodBanky; // the payer bank's code
  };
  // What the dialog of order nPrikaz (0: none) starts with: the folder of the
  // order's own bank account, else the one of the payroll's configuration of the
  // working year (a failure to read it leaves the folder empty), and the payer
  // bank's code. Raises EKolmar when the order cannot be read.
  static TPociatok Nacitaj(int nPrikaz);
  // Remembers the folder sCesta after an export of order nPrikaz shown in folder
  // nZlozka: on the order's own bank account, else, in the payroll's folder of
  // orders, in the payroll's configuration of the working year; else nowhere.
  // False after the reported "Chyba pri doplnení cesty exportu na bankový účet !".
  static bool Zapamataj(int nPrikaz, int nZlozka, const QString& sCesta);

private:
  static QString CestaMiezd();
};
