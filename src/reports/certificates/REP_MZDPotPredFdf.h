#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class TSYS_DataSet;

// The FDF file of the multi-employee certificate form: employee i of the file is
// field node i, its pages the nodes 1 and 2 beneath it ("3.1.p03" is the surname of
// the file's third employee). Amounts go in pairs, the whole part and the cents,
// both empty for 0.
class TREP_MZDPotPredFdf {
public:
  // The form's file name in the program's PDF/ folder and the most employees a
  // file holds.
  static constexpr const char* sFormular = "potvrdenie_23_multi";
  static constexpr int nNaSubor = 20;

  // What every employee of a run shares: the firm's data of the working year, the
  // certificate's kind, the preparer and the date.
  struct THlavicka {
    int nRok = 0;
    bool bOpravne = false;
    QString sDic, sPriezvisko, sMeno, sTitul, sNazov, sUlica, sCislo, sPsc, sObec;
    QString sVypracoval;
    QDate dDna;
  };

  // The file of nPocet rows of t from the current one on (t then stands after them),
  // the children read from d; over the form copy sKopia whose blank has ID sId.
  static QByteArray Subor(TSYS_DataSet& t, TSYS_DataSet& d, int nPocet, const THlavicka& h, const QString& sKopia,
                          const QString& sId);
  // The base name of one file: the form's name, a new GUID's 32 upper-case hex digits
  // and the time as ddmmyyhhmmss.
  static QString Meno();
  // Removes from sPriecinok what earlier runs of this print wrote (the names Meno
  // makes, ".fdf" or ".pdf"), nothing else; the names of files that stayed.
  static QStringList Vycisti(const QString& sPriecinok);
};
