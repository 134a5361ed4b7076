#pragma once
#include <QString>
#include <QStringList>

// The journal consolidation of a year: its lines that agree in every column but
// the amount (and their record number, code, name and take-over date) become one
// line carrying the summed amount; a group whose sum rounds to zero cents vanishes.
// The new lines are numbered from 1 upwards in the order of source document, line
// and then the other grouped columns, with leading zeros to the width of the journal
// folder's mask (at least six digits; more digits rather than repeated codes in a
// larger year), each with a new record number and today's take-over date. The ledger is not touched: merged lines keep their
// taken-over mark, and lines taken over never merge with lines still open.
//
// Everything runs inside the caller's transaction on the working connection.
class TUCT_UpravaDennika {
public:
  // The year-wide job's kind in the advisory lock's key (kind * 10000 + year).
  static constexpr int nUloha = 310;

  // The period guards of the working year: raises EKolmar with the refusal when the
  // year is closed, its annual closing passed step 2, or the previous year's closing
  // is in progress.
  static void Kontrola();
  // Takes the job's lock on year nRok and the row lock of every journal line of the
  // year, which keeps posting into them, the take-over and a second consolidation
  // waiting until the transaction ends; the number of the year's lines.
  static qint64 Zamkni(int nRok);
  // Rewrites the journal of year nRok in one statement; nUzivatel is the user the
  // new register rows name as their author.
  static void Prebuduj(int nRok, int nUzivatel);
  // The number of the year's journal lines.
  static qint64 Pocet(int nRok);

  // The columns a group agrees in, in the order that numbers the groups.
  static const QStringList& Stlpce();
};
