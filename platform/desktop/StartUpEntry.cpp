/*
 * Takes both strings by value and moves them into the members.
 */
#include "platform/desktop/StartUpEntry.h"

#include <utility>

StartUpEntry::StartUpEntry(QString name, QString program)
    : m_name(std::move(name))
    , m_program(std::move(program)) {}
