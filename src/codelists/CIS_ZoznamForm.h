#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QList>
#include <QStringList>

// The record form of a simple code list: the register's code (refer) and name
// (nazov) plus the columns of one table keyed by cislo_subjektu.
//
// A descendant names its table and columns with Tabulka, lays out its editors on
// tsMain, lists the fields that must not be empty in aPovinne and calls FormCreate.
class TCIS_ZoznamForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  // A field that must not be empty: its message and the editor that gets the focus.
  struct TPovinny {
    QString sField, sSprava, sFokus;
  };
  QList<TPovinny> aPovinne;

  // Refuses the first empty field of aPovinne (the text is not trimmed).
  bool FKontrola() override;
  void VFocus() override;

protected:
  // One record of sTabulka with the columns aStlpce, written by cislo_subjektu.
  void Tabulka(const QString& sTabulka, const QStringList& aStlpce);
  // Focuses the editor bound to sField.
  void Fokus(const QString& sField);
};
