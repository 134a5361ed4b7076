#pragma once
#include <QList>
#include <QString>

// What one posting or reversal run posts, said without a window: the documents of
// one class in the order given. An overview builds it from its class and marked
// records; code that posts without a user (the sample firm's writer, a bench)
// builds it from the record numbers it wrote.
class TSYS_UctovanieDavka {
public:
  TSYS_UctovanieDavka(int nTrieda, QList<int> aSubjekty);

  int nTrieda;
  QList<int> aSubjekty;
  // The header column of the documents' posting date; empty: the column the class
  // registered with its posting rule, else "DATUM".
  QString sUctovnyDatumField;
  // A bulk posting: each journal line then needs its accounts and required
  // dimensions, which a single posting lets the user complete in the posting dialog.
  bool bKontrola = false;
};
