/*
 * Holds the text, progress, claim state and reward of one task as plain data. Nothing here links
 * the fields to each other: code that changes the progress or marks a claim must keep the related
 * fields in step itself.
 */
#pragma once
// One daily task of the merge or the dress-up list.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/CoinType.h"
#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class DailyTask {
public:
    int32_t idDailyTask = 0;  // id within its list
    RecordText tituloDailyTask;
    RecordText descripcionDailyTask;
    int32_t progresoActual = 0;
    int32_t progresoMaximo = 0;
    bool reclamado = false;
    RecordText fechaReclamado;  // claim time, written by DatabaseManager
    int32_t recompenzaDCC = 0;
    // Starts at the enum's zero value, so a default task already holds a coin that has a name.
    CoinType tipoMoneda = CoinType::StandardCurrency;

    static constexpr auto Fields() {
        // Each entry ties a text name to a member pointer; a new member needs an entry of its own
        // to be part of this description.
        return engine::serial::Describe(
            RecordField("idDailyTask", &DailyTask::idDailyTask, "IdDailyTask", 0),
            RecordField("tituloDailyTask", &DailyTask::tituloDailyTask, "TituloDailyTask", 1),
            RecordField("descripcionDailyTask", &DailyTask::descripcionDailyTask,
                        "DescripcionDailyTask", 2),
            RecordField("progresoActual", &DailyTask::progresoActual, "ProgresoActual", 3),
            RecordField("progresoMaximo", &DailyTask::progresoMaximo, "ProgresoMaximo", 4),
            RecordField("reclamado", &DailyTask::reclamado, "Reclamado", 5),
            RecordField("fechaReclamado", &DailyTask::fechaReclamado, "FechaReclamado", 6),
            RecordField("recompenzaDCC", &DailyTask::recompenzaDCC, "RecompenzaDCC", 7),
            RecordField("tipoMoneda", &DailyTask::tipoMoneda, "TipoMoneda", 8));
    }

    DailyTask() = default;
    // Values are stored as given: progresoActual may exceed progresoMaximo, and reclamado may be
    // true with an empty fechaReclamado. The strings are taken by value and moved into the
    // members.
    DailyTask(int32_t idDailyTask, std::string tituloDailyTask, std::string descripcionDailyTask,
              int32_t progresoActual, int32_t progresoMaximo, bool reclamado,
              std::string fechaReclamado, int32_t recompenzaDCC, CoinType tipoMoneda)
        : idDailyTask(idDailyTask),
          tituloDailyTask(std::move(tituloDailyTask)),
          descripcionDailyTask(std::move(descripcionDailyTask)),
          progresoActual(progresoActual),
          progresoMaximo(progresoMaximo),
          reclamado(reclamado),
          fechaReclamado(std::move(fechaReclamado)),
          recompenzaDCC(recompenzaDCC),
          tipoMoneda(tipoMoneda) {}
};
