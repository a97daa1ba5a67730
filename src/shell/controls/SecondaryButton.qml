import Pelloquin.Shell

// An action beside the main one.
PrimaryButton { filled: false }
