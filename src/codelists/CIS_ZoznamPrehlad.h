#pragma once
#include "system/data/SYS_ZaznamPopis.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QList>

// The overview of a simple code list: the register's code and name with the
// columns of the record's table, ordered by the code.
class TCIS_ZoznamPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
protected:
  // A column of the list and its grid caption and width: a field the record's
  // description reads ("refer" and "nazov" are the register's code and name).
  struct TStlpec {
    QString sField, sCaption;
    int nSirka = 100;
  };
  // The list of the records popis describes with the columns aStlpce shown in
  // this order.
  void Tabulka(TSYS_ZaznamPopis popis, const QList<TStlpec>& aStlpce);
};
