#pragma once
#include <QString>
#include <QStringList>

// The list statement of an overview: the class's design SELECT restricted to the
// folder (or, for every folder, to the folders of the class: classes may share their
// table), to the working year for classes kept by years, and by the class's and the
// user's conditions, ordered by the overview's data field.
struct TListSqlRequest {
  int nZlozka = 0;       // folder; 0 or less: every folder of the class
  bool bPodlaObdobia = false; // the class keeps its records by years
  QString sRok;          // the working year
  bool bPredchadzajuce = false; // also the records of earlier years
  QString sClassFilter;  // " AND ..." of the class (":AKTROK:" allowed)
  QString sUserFilter;   // " AND ..." of the user (":AKTROK:" allowed)
  QString sOrderField = QStringLiteral("refer");
  int nTrieda = 0; // the class whose folders a list of every folder shows; 0: any
};

// The design lines with the conditions added to the outer WHERE line (the last
// line holding "WHERE" in capitals outside every parenthesis, a WHERE on the first
// line only counting as none) or a WHERE line inserted before the ORDER line, cut at the first
// "ORDER BY" and ordered by the request's field.
QStringList BuildListSql(const QStringList& aDesign, const TListSqlRequest& request);

// The rules every overview's design SELECT follows, so that BuildListSql can work
// on it; the texts of the rules it breaks (empty when it follows them all).
QStringList CheckListSqlRules(const QStringList& aDesign);
