/*
 * Joins the parts of a problem into one line.
 */
#include "data/DataProblem.h"

std::string DataProblem::ToString() const {
    return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
}
