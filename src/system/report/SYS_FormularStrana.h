#pragma once
#include "system/data/datasets/SYS_DataSet.h"

#include <QList>
#include <QStringList>
#include <memory>

// An official form printed on a layout of our own (reports/frx_formular.xml), where
// the form itself is not at hand: its title, the firm's header data, and its lines
// with the line number, the text and up to four columns of values.
struct TSYS_FormularStrana {
  static constexpr int nStlpcov = 4;

  struct TRiadok {
    QString sRiadok; // the form's line number
    QString sText;
    QStringList aHodnoty; // the columns' values, at most nStlpcov
  };

  QString sNazov;         // the form's title
  QStringList aHlavicka;  // the firm's header data, one line each (at most three)
  QStringList aStlpce;    // the columns' headings, at most nStlpcov
  QList<TRiadok> aRiadky;

  // "Ulica 1, 811 06 Obec", the parts that are there.
  static QString Adresa(const QString& sUlica, const QString& sCislo, const QString& sPsc, const QString& sObec);
  TSYS_FormularStrana& Riadok(const QString& sRiadok, const QString& sText, const QStringList& aHodnoty);
  // The lines as the template's dataset reads them: riadok, text, s1 to s4.
  std::unique_ptr<TSYS_DataSet> Data() const;
};
