/*
 * Keeps the device's size and its renderer; Update passes the device to the renderer, if there is
 * one.
 */
#include "engine/Device.h"

Device::Device(int32_t largeur, int32_t hauteur, std::unique_ptr<Rendu_Device> rendu)
    : largeur_(largeur), hauteur_(hauteur), rendu_(std::move(rendu)) {}
Device::~Device() = default;
void Device::Update() {
  if (rendu_) rendu_->Update(*this);
}
