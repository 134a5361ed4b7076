#pragma once
#include <QDate>
#include <QList>
#include <QString>

// The import of the euro reference rates published by the European Central Bank
// into the exchange-rate list: for every day and currency of a list it adds the
// rate when the currency is registered and has no rate of that day yet. Rates are
// only added, never changed.
//
// The list is downloaded (or the chosen file read) and parsed before the database
// transaction, which then holds only the reads and writes of the rates: a run adds
// all new rates of the list or none.
class TCIS_KurzyECB {
public:
  enum class TZdroj { Denny, Dni90, Historia, Subor };

  // One published rate: its day, the currency's code and the rate as its text.
  struct TKurz {
    QDate dDen;
    QString sMena;
    QString sKurz;
  };

  // The rates of a reference-rate file in document order: the children of each
  // element "Cube" among the root's children are days (attribute "time",
  // yyyy-mm-dd), their children rates (attributes "currency" and "rate"); nothing
  // else is read. The file must be the central bank's: its root gesmes:Envelope
  // (namespace http://www.gesmes.org/xml/2002-08-01) and every element Cube, day
  // and rate of the ECB's vocabulary (http://www.ecb.int/vocabulary/2002-08-01/
  // eurofxref). Raises EKolmar when the file cannot be read, is no well-formed XML
  // (the framework's XML message, with line and column), is another list or names
  // a day that is no date.
  static QList<TKurz> Citaj(const QString& sSubor);

  // The address of a published list as the settings give it; empty for a file.
  static QString Adresa(TZdroj zdroj);
  // The local copy of a downloaded list: the program folder's KURZ_ECB/ and the
  // part of the address after its last "/".
  static QString LokalnySubor(const QString& sAdresa);

  // One run from source zdroj (sSubor for a file). Unless bTicho every step and
  // every rate is reported (downloaded, added, existing, unknown currency). A failed
  // download is a warning (none when bTicho) and imports nothing; any other failure
  // is reported as "Chyba pri importe kurzového lístku, ..." and rolls the run
  // back. True when the run reported no failure.
  static bool Importuj(TZdroj zdroj, const QString& sSubor, bool bTicho);

  // The rates of aKurzy that are new, checked and written in the open transaction
  // of the working connection; raises EKolmar when one is refused.
  static void Zapis(const QList<TKurz>& aKurzy, bool bTicho);
};
