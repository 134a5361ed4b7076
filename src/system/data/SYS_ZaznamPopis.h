#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TSYS_DataSet;

// One description of what a record form reads and writes in one table: the table,
// its own columns and the lookups of its columns. The dataset's SELECT, INSERT and
// UPDATE follow from it, every value bound as a parameter.
//
// A record's header (Hlavicka) is keyed by cislo_subjektu and reads the register's
// code and name (refer, nazov) along; a record's lines (Riadky) are keyed by
// cislo_objektu, belong to the record cislo_subjektu and are read in the order of
// their number riadok.
//
// What an empty value is stored as comes from the column's rule: a number column
// that is the only column of a foreign key stores 0 as NULL (0 references
// nothing), any other NOT NULL number column stores NULL as 0, every other column
// stores the value as it is. The rules are taken from the database's catalogue
// unless a column is declared with one of its own.
class TSYS_ZaznamPopis {
public:
  enum class TPravidlo {
    Katalog, // by the column's declaration in the database
    Hodnota, // the value as it is
    Nula,    // an empty value is stored as 0 (number columns)
    Null,    // 0 or an empty text is stored as NULL
  };

  static TSYS_ZaznamPopis Hlavicka(const QString& sTabulka);
  static TSYS_ZaznamPopis Riadky(const QString& sTabulka);

  // Columns of the table written and read by their own names.
  TSYS_ZaznamPopis& Stlpce(const QStringList& aStlpce);
  TSYS_ZaznamPopis& Stlpec(const QString& sStlpec, TPravidlo nPravidlo = TPravidlo::Katalog);
  // A column holding the key of a row of sTabulka: written as a column, and that
  // row's aPolia read along as <column>_<field> (by default the register's
  // <column>_refer and <column>_nazov).
  TSYS_ZaznamPopis& Odkaz(const QString& sStlpec, const QString& sTabulka = QStringLiteral("ksz.subjekty"),
                          const QString& sKluc = QStringLiteral("cislo_subjektu"),
                          const QStringList& aPolia = {QStringLiteral("refer"), QStringLiteral("nazov")});
  // A field only read: the SQL expression sVyraz over the table's columns.
  TSYS_ZaznamPopis& Vyraz(const QString& sPole, const QString& sVyraz);

  bool Prazdny() const { return sTabulka.isEmpty(); }
  const QString& Tabulka() const { return sTabulka; }

  // The SELECT of the rows that meet sPodmienka (columns named with the table's
  // name, the register row as "subjekty"), without an order.
  QStringList Citanie(const QString& sPodmienka) const;
  // Puts SQL, InsertSQL and ModifySQL into ds. The columns are checked against the
  // catalogue of the dataset's connection: a column the table lacks raises EKolmar
  // naming the column and the table. Without a connection (a form that is never
  // saved) the statements bind the values as they are.
  void Vytvor(TSYS_DataSet& ds) const;

private:
  struct TStlpec {
    QString sNazov;
    TPravidlo nPravidlo = TPravidlo::Katalog;
  };
  struct TOdkaz {
    QString sStlpec, sTabulka, sKluc;
    QStringList aPolia;
  };
  struct TVyraz {
    QString sPole, sVyraz;
  };

  QString Kluc() const; // cislo_subjektu or cislo_objektu
  QString Stlpec(const QString& s) const { return sTabulka + QLatin1Char('.') + s; }

  QString sTabulka;
  bool bRiadky = false;
  QList<TStlpec> aStlpce;
  QList<TOdkaz> aOdkazy;
  QList<TVyraz> aVyrazy;
};
