// Keeps the view kit library non-empty until its first widget lands.
