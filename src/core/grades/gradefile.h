#pragma once

#include <QByteArray>
#include <QString>

class Gradebook;

// The class grade file: 11 category records (weight, grade count), the student count, then for each
// student a name record followed by one record per grade of every category that has grades. No header,
// trailer, category name or average is stored.

// Reads the grade file layout into book, which is given the full shape first. On failure returns false,
// sets error to a readable description (which record, what was wrong) and leaves book in full shape with
// whatever was read; the caller empties it. Data after the last grade of the last student is ignored.
bool readGradeRecords(const QByteArray& bytes, Gradebook& book, QString& error);

// Writes the grade file layout of book. Fails, with error set, when a text cannot be stored in the file.
bool writeGradeRecords(const Gradebook& book, QByteArray& bytes, QString& error);
