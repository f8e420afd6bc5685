#pragma once

#include <QByteArray>
#include <QString>

class Gradebook;

// The class grade file: 11 category records (weight, grade count), the student count, then for each
// student a name record followed by one record per grade of every category that has grades. No header,
// trailer, category name or average is stored. Texts are always written in double quotes and numbers bare,
// so the reader refuses an unquoted item that is not a number where a weight, grade or count stands, a
// quoted count, a bare number where a name stands, and a number of 1e15 or more, which the file cannot keep
// to the digit. No file that reads as a class therefore reads as a lesson plan, nor the other way round.

// Reads the grade file layout into book, which is given the full shape first. On failure returns false,
// sets error to a readable description (which record, what was wrong) and leaves book in full shape with
// whatever was read; the caller empties it. Data after the last grade of the last student is ignored.
bool readGradeRecords(const QByteArray& bytes, Gradebook& book, QString& error);

// Writes the grade file layout of book. Fails, with error set, when a text cannot be stored in the file.
bool writeGradeRecords(const Gradebook& book, QByteArray& bytes, QString& error);
