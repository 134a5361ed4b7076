#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QList>

// The overview of a simple code list: the register's code and name with the
// columns of one table keyed by cislo_subjektu, ordered by the code.
class TCIS_ZoznamPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
protected:
  // A column of the list and its grid caption and width; "refer" and "nazov" are
  // the register's code and name.
  struct TStlpec {
    QString sField, sCaption;
    int nSirka = 100;
  };
  // The list of sTabulka with the columns aStlpce shown in this order.
  void Tabulka(const QString& sTabulka, const QList<TStlpec>& aStlpce);
};
