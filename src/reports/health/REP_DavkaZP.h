#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TSYS_DataSet;
class TSYS_Report;

// The insurer of a health-insurer batch: its row of ksz.mzd_zp with its code.
struct TREP_ZPPoistovna {
  int nCislo = 0;
  QString sRefer, sPobocka, sPlatitel, sIco;
  // The code followed directly by the branch code ("25" and "00" give "2500").
  QString Identifikator() const { return sRefer.trimmed() + sPobocka.trimmed(); }
};

// The text batch that the health insurers take: one record a line, fields separated
// by "|", ISO-8859-2, CR LF after every line, written below the program folder into
// ZP, the client database's folder and the insurer's folder. Every value loses what
// the insurer's reader would take for a field or line end and is brought into the
// character set; a changed value is reported naming its record and field.
class TREP_DavkaZP {
public:
  // A field of a record: its name (for the warning of a changed value) and value.
  using TPole = std::pair<QString, QString>;

  // The insurer of the insurer combo's item ("25 - Všeobecná ..."): the row of
  // the code its first two characters give; an empty row when there is none.
  static TREP_ZPPoistovna Poistovna(const QString& sPolozka);
  // The account text split at its first "-": the prefix left-filled with "0" to six
  // characters ("000000" without "-"), the number of at most ten characters.
  struct TUcet {
    QString sPredcislie, sCislo;
  };
  static TUcet RozdelUcet(const QString& sUcet);
  // The employer's name: firma_nazov, a blank and firma_nazov2 when it is not empty.
  static QString NazovZamestnavatela(const TSYS_DataSet& qFirma);
  // The value as the batch may hold it: "|" and control characters dropped, a
  // character outside ISO-8859-2 folded to its letter without marks ("ñ" to "n"),
  // "?" for one without.
  static QString Vycisti(const QString& sHodnota);

  // The batch header: kind, type, employer IČO, the second identification, the
  // insurer identifier, the date as yyyymmdd, "1", the number of detail records,
  // "1", "1"; every text trimmed.
  void Hlavicka(const QString& sDruh, const QString& sTyp, const QString& sIco, const QString& sDruhe,
                const QString& sIdentifikator, const QDate& dDatum, int nZaznamov, bool bKoncovyOddelovac = false);
  // A record of sKto ("Zamestnávateľ", an employee "0012 Novák Ján"), its fields in
  // order; with bKoncovyOddelovac the line ends with one more "|".
  void Zaznam(const QString& sKto, const QList<TPole>& aPolia, bool bKoncovyOddelovac = false);
  const QStringList& Riadky() const { return aRiadky; }

  // The batch's file sSubor in the folder of insurer code sKod: the folders made one
  // level at a time, the bytes written under a temporary name and renamed (an older
  // file stays whole when the write fails), the changed values warned of, then the
  // closing warning. The file's path; raises EKolmar when it cannot be written.
  QString Zapis(const QString& sKod, const QString& sSubor) const;
  // The folder of insurer code sKod: ZP, the database, the code below the program folder.
  static QString Priecinok(const QString& sKod);

private:
  QStringList aRiadky;
  QStringList aZmeny; // "sKto, údaj pole: nová hodnota"

public:
  // The employer's fields that batches 514 and 580 share, in their order: the name,
  // IČO as stored, the payer number sPlatitel, DIČ, telephone, fax, e-mail, the bank's
  // code, the account's prefix and number; with bPrazdnyUcet a blank account gives
  // an empty prefix, otherwise "000000".
  static QList<TPole> PoliaZamestnavatela(const TSYS_DataSet& qFirma, const TSYS_DataSet& qMzdy,
                                          const QString& sPlatitel, bool bPrazdnyUcet);
  // The items of a report's insurer combo: each insurer's code, " - " and its name,
  // by code.
  static QStringList Poistovne();
  // The print's variables of the payroll configuration's bank and account qMzdy:
  // BANKA and KOD_BANKY of its bank, PREDCISLIE and UCET the account split at its
  // first "-" (at most ten characters after it); an account without "-" is UCET,
  // cut to nBezPomlcky characters (-1: whole).
  static void BankaPremenne(TSYS_Report& report, const TSYS_DataSet& qMzdy, int nBezPomlcky);
};
