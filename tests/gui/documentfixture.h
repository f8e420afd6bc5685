#pragma once

#include "core/session/session.h"

#include <functional>
#include <utility>

// Test fixtures that start from documents in a given state, without going through the windows that would
// make the change. A replaced record is what the document holds as if read from its file: unchanged.
// markEdited() stands for an edit the test does not care about: the session counts it as unsaved input
// until a Save or Close.
inline void replaceClass(Session& session, const std::function<void(Gradebook&)>& change) {
    Gradebook book = session.book();
    change(book);
    session.classDocument().reset(std::move(book));
}

inline void replacePlan(Session& session, const std::function<void(LessonPlan&)>& change) {
    LessonPlan plan = session.plan();
    change(plan);
    session.planDocument().reset(std::move(plan));
}

inline void markEdited(Session& session) {
    session.setPendingInput(true);
}
