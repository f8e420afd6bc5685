#pragma once

#include <QString>

// The rule for a document name that the teacher types (a new plan, a new class, the name Clear asks
// for): a bare file name that stays in the document's folder. A path separator ("/" or "\"), "..", a
// control character or a character that file names on common systems may not hold (< > : " | ? *) is
// refused, so that Save can never write outside the folder.
namespace DocumentName {

// Empty when name may be used; otherwise a sentence for the teacher that names the problem.
QString problem(const QString& name);

} // namespace DocumentName
